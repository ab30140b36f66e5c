/*
 * Gathers what the engine tests run: a reference kernel that marks draws by walking entries
 * through TDrawWalk, then the kernels and value producers of each available implementation, and a
 * helper that strips dots from names.
 */
#include "support/engine/engine_parts.h"

#include <cstdint>

#include "logic/draw.h"
#include "logic/evaluation.h"

namespace quorx::test {
namespace {

using engine::TDrawKernels;

void MarkDrawsByTheRule(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                        std::uint8_t* length, std::uint8_t* pair, std::uint8_t* code) {
    constexpr int kLongest = TDrawKernels::kFastDrawLength;
    for (int p = 0; p < entries; ++p) {
        length[p] = 0;
        code[p] = 0;
        // A position with fewer than kLongest entries left stays unmarked, even where a shorter
        // draw would fit.
        if (p + kLongest > entries) {
            continue;
        }
        TDrawWalk walk;
        for (int k = 0; k < kLongest; ++k) {
            // length is how many entries the walk took before Take completed a draw, and code is
            // that draw's evaluation for the tip; a walk not done within kLongest entries leaves
            // both zero.
            if (walk.Take(entry[p + k])) {
                length[p] = static_cast<std::uint8_t>(k + 1);
                code[p] = static_cast<std::uint8_t>(EvaluationCodeOf(tipBits, walk.Draw()));
                break;
            }
        }
    }
    // Writes one past the last entry, so length and pair need entries + 1 slots.
    length[entries] = 0;
    for (int p = 0; p <= entries; ++p) {
        // pair adds the length of the draw that follows: 8 at p and 7 at p + 8 give 15, while a
        // zero length gives zero.
        const int next = length[p] != 0 ? length[p + length[p]] : 0;
        pair[p] = static_cast<std::uint8_t>(length[p] + next);
    }
}

constexpr TDrawKernels kReference{"reference", MarkDrawsByTheRule};

}  // namespace

const TDrawKernels& ReferenceDrawKernels() {
    return kReference;
}

std::vector<const TDrawKernels*> VectorDrawKernels() {
    std::vector<const TDrawKernels*> kernels;
    for (const engine::TImplementation& implementation : engine::AvailableImplementations()) {
        if (implementation.kernels != nullptr) {
            kernels.push_back(implementation.kernels);
        }
    }
    return kernels;
}

std::vector<const TDrawKernels*> TestedDrawKernels() {
    std::vector<const TDrawKernels*> kernels{&kReference};
    const std::vector<const TDrawKernels*> vector = VectorDrawKernels();
    kernels.insert(kernels.end(), vector.begin(), vector.end());
    return kernels;
}

std::vector<const engine::TValueProducer*> TestedValueProducers() {
    std::vector<const engine::TValueProducer*> producers;
    for (const engine::TImplementation& implementation : engine::AvailableImplementations()) {
        producers.push_back(implementation.producer);
    }
    return producers;
}

std::string TestName(const char* name) {
    std::string text = name;
    std::erase(text, '.');
    return text;
}

}  // namespace quorx::test
