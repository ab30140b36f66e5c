// The batch kernels and the value producer of every implementation this
// processor runs: the kernels against a model that follows each draw entry
// by entry, the producers against a model of the chain that does not run
// the chain: the values of a half x are the base-49 digits of
// floor(x * 49^4 / 2^32), and x is rejected exactly when x * 49^4 mod 2^32
// lies below 2^32 mod 49^4.
//
// Input: byte 0 picks how many different numbers the batch uses (7 to 49:
// few numbers crowd repeats together), bytes 1 to 8 are the tip's bits,
// every later byte is one entry, taken from the highest numbers. The same
// later bytes, read as 32-bit words, make the halves of the producers'
// outputs: with byte 0's top bit clear the words are the halves, with it
// set they are final residues below twice the threshold, each turned into
// the one half that has it, so that about half the halves are rejected.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/draw_kernels.h"
#include "engine/implementations.h"
#include "engine/value_producers.h"
#include "logic/evaluation.h"

namespace {

using quorx::engine::TDrawKernels;

struct TModelDraw {
    int length = 0;  // 0: more than nine entries, or past the batch
    int code = 0;
};

TModelDraw ModelDraw(const std::vector<std::uint8_t>& entries, std::size_t p,
                     std::uint64_t tipBits) {
    std::array<std::uint8_t, quorx::kDrawnNumbers> numbers{};
    std::size_t drawn = 0;
    for (std::size_t k = p; k < entries.size() && k < p + TDrawKernels::kFastDrawLength; ++k) {
        bool repeated = false;
        for (std::size_t i = 0; i < drawn; ++i) {
            repeated = repeated || numbers[i] == entries[k];
        }
        if (repeated) {
            continue;
        }
        if (drawn == numbers.size()) {
            // The nine entries must lie in the batch, whatever this draw takes.
            if (p + TDrawKernels::kFastDrawLength > entries.size()) {
                return {};
            }
            int hits = 0;
            for (const std::uint8_t n : numbers) {
                hits += static_cast<int>((tipBits >> n) & 1);
            }
            return {static_cast<int>(k - p + 1),
                    quorx::EvaluationCode(hits, ((tipBits >> entries[k]) & 1) != 0)};
        }
        numbers[drawn++] = entries[k];
    }
    return {};
}

// The draw at p and the next one together, each counted if measured.
int ModelPair(const std::vector<TModelDraw>& draws, std::size_t p) {
    const int first = draws[p].length;
    return first != 0 ? first + draws[p + static_cast<std::size_t>(first)].length : 0;
}

constexpr std::uint64_t kProduct = 49ULL * 49 * 49 * 49;
constexpr std::uint64_t kThreshold = (std::uint64_t{1} << 32) % kProduct;

// The inverse of 49^4 modulo 2^32: the half with final residue r is
// r times it.
constexpr std::uint32_t kInverse = [] {
    std::uint32_t inverse = 1;
    for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
        if (((static_cast<std::uint32_t>(kProduct) * inverse) & bit) != (bit == 1 ? 1U : 0U)) {
            inverse += bit;
        }
    }
    return inverse;
}();
static_assert(static_cast<std::uint32_t>(kProduct) * kInverse == 1);

struct TModelValues {
    std::vector<std::uint8_t> values;
    std::vector<std::uint32_t> rejected;
};

TModelValues ModelValues(const std::vector<std::uint64_t>& outputs, std::uint8_t base) {
    TModelValues model;
    for (std::size_t h = 0; h < 2 * outputs.size(); ++h) {
        const std::uint64_t output = outputs[h / 2];
        const std::uint64_t x = h % 2 == 0 ? output >> 32 : output & 0xFFFFFFFFU;
        const std::uint64_t product = x * kProduct;
        if ((product & 0xFFFFFFFFU) < kThreshold) {
            model.rejected.push_back(static_cast<std::uint32_t>(h));
            continue;
        }
        std::uint64_t tuple = product >> 32;
        std::array<std::uint8_t, 4> digits{};
        for (int k = 3; k >= 0; --k) {
            digits[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(tuple % 49 + base);
            tuple /= 49;
        }
        model.values.insert(model.values.end(), digits.begin(), digits.end());
    }
    return model;
}

void CheckProducers(const std::uint8_t* data, std::size_t size, bool nearThreshold) {
    constexpr std::size_t kBlock = quorx::engine::TValueProducer::kOutputsPerBlock;
    std::vector<std::uint64_t> outputs(size / 8 / kBlock * kBlock);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        std::array<std::uint32_t, 2> words{};
        std::memcpy(words.data(), data + 8 * i, sizeof words);
        for (std::uint32_t& word : words) {
            if (nearThreshold) {
                word = static_cast<std::uint32_t>(word % (2 * kThreshold)) * kInverse;
            }
        }
        outputs[i] = std::uint64_t{words[0]} << 32 | words[1];
    }
    const auto base = static_cast<std::uint8_t>(size % 2);
    const TModelValues model = ModelValues(outputs, base);
    for (const quorx::engine::TImplementation& implementation :
         quorx::engine::AvailableImplementations()) {
        std::vector<std::uint8_t> values(8 * outputs.size());
        std::vector<std::uint32_t> rejected(2 * outputs.size());
        const int rejections = implementation.producer->Produce(
            outputs.data(), static_cast<int>(outputs.size()), base, values.data(), rejected.data());
        values.resize(4 * (2 * outputs.size() - static_cast<std::size_t>(rejections)));
        rejected.resize(static_cast<std::size_t>(rejections));
        if (values != model.values || rejected != model.rejected) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) {
        return 0;
    }
    const int alphabet = 7 + data[0] % 43;
    std::uint64_t tipBits = 0;
    std::memcpy(&tipBits, data + 1, sizeof tipBits);
    std::vector<std::uint8_t> entries;
    for (std::size_t i = 9; i < size && entries.size() < TDrawKernels::kMaxEntries; ++i) {
        entries.push_back(static_cast<std::uint8_t>(50 - alphabet + data[i] % alphabet));
    }
    const int count = static_cast<int>(entries.size());

    // One more position for the end, where no draw is measured.
    std::vector<TModelDraw> expected(entries.size() + 1);
    for (std::size_t p = 0; p < entries.size(); ++p) {
        expected[p] = ModelDraw(entries, p, tipBits);
    }

    std::vector<std::uint8_t> padded(
        TDrawKernels::kLookBehind + entries.size() + TDrawKernels::kLookAhead, 0);
    std::copy(entries.begin(), entries.end(), padded.begin() + TDrawKernels::kLookBehind);
    for (const quorx::engine::TImplementation& implementation :
         quorx::engine::AvailableImplementations()) {
        const TDrawKernels* const kernels = implementation.kernels;
        if (kernels == nullptr) {
            continue;  // the exact loop alone
        }
        std::vector<std::uint8_t> lengths(entries.size() + TDrawKernels::kLookAhead);
        std::vector<std::uint8_t> pairs(lengths.size());
        std::vector<std::uint8_t> codes(lengths.size());
        kernels->MarkDraws(padded.data() + TDrawKernels::kLookBehind, count, tipBits,
                           lengths.data(), pairs.data(), codes.data());
        for (std::size_t p = 0; p <= entries.size(); ++p) {
            if (lengths[p] != expected[p].length || pairs[p] != ModelPair(expected, p) ||
                (expected[p].length != 0 && codes[p] != expected[p].code)) {
                std::abort();
            }
        }
    }
    CheckProducers(data + 9, size - 9, (data[0] & 0x80) != 0);
    return 0;
}
