// A hundred Starts, single draws and series by turns, must leave the
// process no bigger than the first few left it: nothing accumulates from
// one run to the next.
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "support/window_driver.h"
#include "widgets/controls/spin_edit.h"

namespace {

// Resident memory of this process in kB, from the kernel's own count.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void aHundredStartsKeepMemoryFlat() {
        WindowDriver driver;
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        const auto cycle = [&](int i) {
            driver.start(i % 2 == 0 ? QStringLiteral("1") : QStringLiteral("5000"));
            driver.grab();
        };
        // The first runs settle caches, fonts and the enlarged window's backing store.
        for (int i = 0; i < 10; ++i) {
            cycle(i);
        }
        const long settled = ResidentKilobytes();
        QVERIFY(settled > 0);
        for (int i = 0; i < 100; ++i) {
            cycle(i);
        }
        const long after = ResidentKilobytes();
        qInfo("resident memory after 10 Starts: %ld kB, after 100 more: %ld kB", settled, after);
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer's quarantine holds freed memory on purpose; there
        // its leak check at exit does this job.
        QVERIFY2(after - settled < 512,
                 qPrintable(QStringLiteral("grew by %1 kB").arg(after - settled)));
#endif
    }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
