#include <benchmark/benchmark.h>

#include <string>

#include "quern/core/xml_collection.h"

namespace {

/// A sprite atlas definition, the largest kind of document that the app reads.
std::string atlasText(int frames) {
    quern::xmlNode sheet("Sheet");
    for (int i = 0; i < frames; ++i) {
        quern::xmlNode& frame = sheet.createChild("Frame");
        frame.createAttribute("Id", "balloon_" + std::to_string(i));
        frame.createAttribute("Rect").values = {i % 2048, i / 8 % 2048, 128, 256};
        frame.createAttribute("Origin").values = {0.5f, 0.25f};
        frame.createAttribute("Rotated", i % 2 == 0);
    }
    return quern::xmlCollection(sheet).ToString();
}

/// One element with very many attributes, each of which could replace an earlier one.
std::string wideElementText(int attributes) {
    std::string text = "<Settings";
    for (int i = 0; i < attributes; ++i) {
        text += " Setting" + std::to_string(i) + "=\"12.5 40\"";
    }
    return text + "/>";
}

/// The time includes freeing the tree again.
void readXml(benchmark::State& state, std::string (*makeText)(int)) {
    const std::string text = makeText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        quern::xmlCollection document(text);
        benchmark::DoNotOptimize(document.root);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.SetComplexityN(std::ssize(text));
}

BENCHMARK_CAPTURE(readXml, atlas, atlasText)
    ->Range(64, 32768)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readXml, wideElement, wideElementText)
    ->Range(64, 32768)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
