// The window as it first appears: every control in its place, with its
// text, font, colours and state, and the keyboard's path through them.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "logic/result_rows.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "widgets/paint/contrast.h"

namespace {

// Tests the window as it first appears: title, place and size, the orange background, each
// control's geometry, text, font, state and colours, the grids' contents and the Tab order. Every
// slot builds its own WindowDriver, so nothing carries over from one test to the next. The
// data-driven slots name a control by string, and Control turns that string into the widget
// pointer. Pixel reads grabbed images, which are in device pixels, at logical coordinates.
QWidget* Control(Tform1& form, const QString& name) {
    const std::map<QString, QWidget*> controls = {
        {"sg_tipp", form.sg_tipp},
        {"sg_ziehung", form.sg_ziehung},
        {"Label2", form.Label2},
        {"Button1", form.Button1},
        {"e_zusatz", form.e_zusatz},
        {"se_oft", form.se_oft},
        {"l_stop", form.l_stop},
        {"clb", form.clb},
        {"pgb", form.pgb},
        {"b_zufall", form.b_zufall},
        {"b_start", form.b_start},
        {"b_neu", form.b_neu},
        {"b_close", form.b_close},
        {"sg_matrix", form.sg_matrix},
        {"l_loading", form.l_loading},
        {"sg_ausgabe", form.sg_ausgabe},
    };
    // map::at throws std::out_of_range for a name that is not listed, so a misspelt data row stops
    // the test instead of handing back a null widget.
    return controls.at(name);
}

QColor Pixel(const QImage& image, QPoint p) {
    // Grabbed images are in device pixels, so the logical point is scaled first; at a ratio of 2
    // the point {3, 3} reads pixel (6, 6).
    return image.pixelColor(p * image.devicePixelRatio());
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowHasItsDesignedPlaceAndClientArea() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorx"));
        QCOMPARE(form.pos(), QPoint(408, 242));
        QCOMPARE(form.size(), QSize(543, 197));
        // The client height is 197 while outerHeight reports 222; both are pinned so a change to
        // either one shows up.
        QCOMPARE(form.outerHeight(), 222);
        // Not resizable by the user.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        // Orange behind the controls, in a gap between them.
        QCOMPARE(Pixel(driver.grab(), {3, 3}), QColor(255, 128, 0));
        // x = 302 lies in the gap between the button column, which ends at 296 (208 + 89 - 1), and
        // the matrix, which starts at 312.
        QCOMPARE(Pixel(driver.grab(), {302, 100}), QColor(255, 128, 0));
    }

    // Geometries are relative to the form. sg_ausgabe starts at y = 208, below the 197-pixel
    // client height, and l_loading's rectangle lies inside sg_matrix's.
    void everyControlHasItsGeometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("sg_tipp") << "sg_tipp" << QRect(8, 8, 189, 28);
        QTest::newRow("sg_ziehung") << "sg_ziehung" << QRect(8, 46, 189, 28);
        QTest::newRow("Button1") << "Button1" << QRect(120, 84, 33, 29);
        QTest::newRow("e_zusatz") << "e_zusatz" << QRect(163, 84, 34, 28);
        QTest::newRow("se_oft") << "se_oft" << QRect(8, 123, 169, 32);
        QTest::newRow("l_stop") << "l_stop" << QRect(8, 169, 81, 17);
        QTest::newRow("clb") << "clb" << QRect(88, 166, 209, 22);
        // pgb shares its band with l_stop and clb (y 166 to 187); statesAtStart shows it hidden at
        // first, so the two never appear together at start.
        QTest::newRow("pgb") << "pgb" << QRect(8, 168, 289, 17);
        QTest::newRow("b_zufall") << "b_zufall" << QRect(208, 8, 89, 29);
        QTest::newRow("b_start") << "b_start" << QRect(208, 47, 89, 29);
        QTest::newRow("b_neu") << "b_neu" << QRect(208, 88, 89, 29);
        QTest::newRow("b_close") << "b_close" << QRect(208, 128, 89, 29);
        QTest::newRow("sg_matrix") << "sg_matrix" << QRect(312, 8, 220, 179);
        QTest::newRow("l_loading") << "l_loading" << QRect(352, 80, 137, 33);
        QTest::newRow("sg_ausgabe") << "sg_ausgabe" << QRect(8, 208, 524, 201);
    }
    void everyControlHasItsGeometry() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        WindowDriver driver;
        QCOMPARE(Control(driver.form(), name)->geometry(), geometry);
    }

    void theStatusLabelIsSizedToItsText() {
        WindowDriver driver;
        const QLabel* label = driver.form().Label2;
        QCOMPARE(label->pos(), QPoint(8, 90));
        // Equality with sizeHint means the label takes its size from its current text, not from a
        // fixed design size.
        QCOMPARE(label->size(), label->sizeHint());
        // Designed at 79 by 18 for "Ziehungen"; the metric twin of the face
        // keeps it within a pixel or two.
        QVERIFY(qAbs(label->width() - 79) <= 3);
        QVERIFY(qAbs(label->height() - 18) <= 2);
    }

    void theCompactWindowCutsOffTheResultTable() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // bottom() is top + height - 1, so clb ends at 187 and the matrix at 186, both inside the
        // 197-pixel height, while the table begins at 208.
        QVERIFY(form.clb->geometry().bottom() < form.height());
        QVERIFY(form.sg_matrix->geometry().bottom() < form.height());
        QVERIFY(form.sg_ausgabe->geometry().top() >= form.height());
    }

    void textsAtStart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Button1") << "Button1"
                                 << "?";
        QTest::newRow("b_zufall") << "b_zufall"
                                  << "Zufall";
        QTest::newRow("b_start") << "b_start"
                                 << "Start";
        QTest::newRow("b_neu") << "b_neu"
                               << "Neu";
        QTest::newRow("b_close") << "b_close"
                                 << "Exit";
        QTest::newRow("l_stop") << "l_stop"
                                << "Ziehen bis ";
        QTest::newRow("l_loading") << "l_loading"
                                   << "Loading...";
        QTest::newRow("Label2") << "Label2"
                                << "Ziehungen";
        QTest::newRow("se_oft") << "se_oft"
                                << "1";
        QTest::newRow("e_zusatz") << "e_zusatz"
                                  << "";
    }
    void textsAtStart() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        WindowDriver driver;
        QWidget* control = Control(driver.form(), name);
        // Buttons and labels are tried first; every other row falls to the QLineEdit branch, so
        // rows may name only buttons, labels or line edits.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
        } else {
            QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), text);
        }
    }

    void fontsAreArialBoldAtTheirPixelHeights_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        // Grids, the help button and the supplementary box use 20 pixels; the labels, the list and
        // the command buttons use 15; the count field and the result table use 19; the loading
        // label uses 27.
        for (const char* name : {"sg_tipp", "sg_ziehung", "Button1", "e_zusatz", "sg_matrix"}) {
            QTest::newRow(name) << name << 20;
        }
        for (const char* name :
             {"Label2", "l_stop", "clb", "b_zufall", "b_start", "b_neu", "b_close"}) {
            QTest::newRow(name) << name << 15;
        }
        QTest::newRow("se_oft") << "se_oft" << 19;
        QTest::newRow("sg_ausgabe") << "sg_ausgabe" << 19;
        QTest::newRow("l_loading") << "l_loading" << 27;
    }
    void fontsAreArialBoldAtTheirPixelHeights() {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        WindowDriver driver;
        const QFont font = Control(driver.form(), name)->font();
        QCOMPARE(font.pixelSize(), pixels);
        QVERIFY(font.bold());
        // Arial, or the face with its metrics, so the texts fit as designed.
        const QString resolved = QFontInfo(font).family();
        QVERIFY2(resolved == "Arial" || resolved == "Liberation Sans", qPrintable(resolved));
    }

    void statesAtStart() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QVERIFY(!form.b_start->isEnabled());
        QVERIFY(form.se_oft->isEnabled());
        QCOMPARE(form.se_oft->value(), 1);
        QCOMPARE(form.se_oft->minimum(), 1);
        // The maximum is one below INT_MAX (2147483647).
        QCOMPARE(form.se_oft->maximum(), 2147483646);
        QVERIFY(form.e_zusatz->isReadOnly());
        QVERIFY(form.pgb->isHidden());
        QCOMPARE(form.pgb->minimum(), 0);
        QCOMPARE(form.pgb->maximum(), 100);
        QVERIFY(form.clb->isVisible());
        QVERIFY(form.l_stop->isVisible());
        QVERIFY(form.sg_matrix->isVisible());
        QVERIFY(form.sg_ziehung->isDisplayOnly());
        QVERIFY(form.sg_ausgabe->isDisplayOnly());
        QVERIFY(!form.sg_tipp->isDisplayOnly());
        QVERIFY(!form.sg_matrix->isDisplayOnly());
    }

    void theStopTargetListShowsOneItemAtATime() {
        WindowDriver driver;
        const quorx::widgets::CheckListBox* clb = driver.form().clb;
        const QStringList expected = {"3 Richtige",      "4 Richtige",       "5 Richtige",
                                      "6 Richtige",      "3 Richtige + Zz.", "4 Richtige + Zz.",
                                      "5 Richtige + Zz."};
        QCOMPARE(clb->count(), expected.size());
        for (int i = 0; i < clb->count(); ++i) {
            QCOMPARE(clb->itemText(i), expected[i]);
            QVERIFY(!clb->isChecked(i));
        }
        // An index of -1 means no item is selected at start, and a top index of 0 means the first
        // item is scrolled to the top.
        QCOMPARE(clb->currentIndex(), -1);
        QCOMPARE(clb->topIndex(), 0);
        // QTRY_VERIFY processes events and retries until the check holds or its timeout passes,
        // because the scroll bar's visibility may be settled only by a later layout pass.
        QTRY_VERIFY(clb->verticalScrollBar()->isVisible());
        // The first item fills the list; of the second no more than a sliver shows.
        QVERIFY(clb->viewport()->rect().contains(clb->itemRect(0)));
        // The second item may start up to 2 pixels above the viewport's bottom, so at most a
        // two-pixel sliver of it shows.
        QVERIFY(clb->itemRect(1).top() >= clb->viewport()->height() - 2);
    }

    void theGridsHoldTheirTexts() {
        WindowDriver driver;
        Tform1& form = driver.form();
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                // cell takes the column first; the number is 7r + c + 1, so row 2, column 3 holds
                // 18.
                QCOMPARE(form.sg_matrix->cell(c, r), QString::number(7 * r + c + 1));
                // The cells are 30 by 24 on a pitch of 31 by 25, leaving a one-pixel line between
                // them; column 3, row 2 gives QRect(95, 52, 30, 24).
                QCOMPARE(form.sg_matrix->cellRect(c, r), QRect(2 + 31 * c, 2 + 25 * r, 30, 24));
            }
        }
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), QStringList(6, QString()));
        QCOMPARE(WindowDriver::rowTexts(form.sg_ziehung), QStringList(6, QString()));
        for (int r = 0; r < 8; ++r) {
            const auto label = quorx::kResultRowLabels[static_cast<std::size_t>(r)];
            // The labels carry their own length, so fromUtf8 is given that length and needs no
            // terminating null.
            QCOMPARE(form.sg_ausgabe->cell(0, r),
                     QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
        }
        QCOMPARE(form.sg_ausgabe->columnWidth(0), 159);
        QCOMPARE(form.sg_ausgabe->columnWidth(1), 274);
        QCOMPARE(form.sg_ausgabe->columnWidth(2), 102);
    }

    void theGridsAreSilverWithGrayLines() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QImage image = driver.grab();
        // The grab covers the whole form, so the cell centre is mapped from grid coordinates into
        // form coordinates first.
        const QPoint tipCell = form.sg_tipp->mapTo(&form, form.sg_tipp->cellRect(3, 0).center());
        QCOMPARE(Pixel(image, tipCell), QColor(192, 192, 192));
        const QRect cell = form.sg_tipp->cellRect(3, 0);
        // The first pixel past the cell's right edge lies on the line between column 3 and column
        // 4.
        const QPoint line = form.sg_tipp->mapTo(&form, QPoint(cell.right() + 1, cell.center().y()));
        QCOMPARE(Pixel(image, line), QColor(128, 128, 128));
        const QImage box = form.e_zusatz->grab().toImage();
        QCOMPARE(Pixel(box, form.e_zusatz->rect().center()), QColor(192, 192, 192));
        const QImage field = form.se_oft->grab().toImage();
        // The field is grabbed alone, so its coordinates are local; on a 169 by 32 field this
        // reads (84, 27), five pixels above the bottom.
        QCOMPARE(Pixel(field, {form.se_oft->width() / 2, form.se_oft->height() - 5}),
                 QColor(192, 192, 192));
    }

    // The selected stop target's 15-pixel text stands out 4.5:1 from the
    // selection, in the style's selection colours or darker ones.
    void theSelectedStopTargetIsLegible() {
        WindowDriver driver;
        const QPalette palette = driver.form().clb->palette();
        // Both colour groups are checked, so the selection stays legible when the window is active
        // and when it is not.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const double ratio =
                quorx::widgets::ContrastRatio(palette.color(group, QPalette::Highlight),
                                              palette.color(group, QPalette::HighlightedText));
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }

    void theLoadingLabelLiesBeneathTheMatrix() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QVERIFY(form.sg_matrix->geometry().contains(form.l_loading->geometry()));
        // What shows there is the matrix, not the label.
        const QPoint p = form.l_loading->geometry().center();
        // childAt returns the topmost child at the point; at the label's centre, (420, 96), that
        // is the matrix, which covers the label.
        QCOMPARE(form.childAt(p), form.sg_matrix);
    }

    void theMatrixHasTheFocusWhenFirstShown() {
        WindowDriver driver;
        QCOMPARE(QApplication::focusWidget(), driver.form().sg_matrix);
    }

    // Tab walks the controls in their designed order; the disabled "Start"
    // and the progress bar are passed over.
    void tabWalksTheDesignedOrder() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QList<QWidget*> expected = {form.b_zufall,   form.b_neu,    form.sg_tipp,
                                          form.sg_ziehung, form.b_close,  form.sg_ausgabe,
                                          form.e_zusatz,   form.Button1,  form.clb,
                                          form.se_oft,     form.sg_matrix};
        for (QWidget* next : expected) {
            // Each Tab is sent to whatever holds the focus. The walk starts on the matrix and ends
            // on it again, proving the cycle is closed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // With a complete tip "Start" is next after the matrix.
        driver.click(form.b_zufall);
        form.sg_matrix->setFocus();
        QTest::keyClick(form.sg_matrix, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.b_start);
    }

    // What a window manager labels the minimised window with.
    void theIconNameIsTheCaption() {
        WindowDriver driver;
        QCOMPARE(driver.form().windowIconText(), QStringLiteral("Quorx"));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot in order;
// the .moc include provides the meta-object code for a class declared in this .cpp.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
