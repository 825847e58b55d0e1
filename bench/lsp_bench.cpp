// kestrine-lsp-bench: the time from a didChange to its publishDiagnostics.
//
// Each iteration hands the server the framed bytes of one didChange, as they
// arrive from the client, and ends when the server has framed the
// publishDiagnostics it sends back: reading the frame, parsing the JSON,
// applying the change, diagnosing the text, writing the diagnostics as JSON.
// Only the pipe between client and server is left out.
// Documents: real C (bench/real_source.h), 100000 bytes (which balance) and
// 1 MB, ten copies of them, so that it balances too and the growth measures
// the size alone; beside them the same with a function's closing brace taken
// out (lost_brace: the full analysis runs).
// Changes:
//   full         the whole text sent again (full sync);
//   incremental  one keystroke: a blank typed at the end of the document's
//                middle line, then taken out again (incremental sync).
// Target: under 5 ms for a balanced 100000-byte document, and linear growth
// (1 MB at most 11 times 100000 bytes). The summary prints the median real
// time of the repetitions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/real_source.h"
#include "lsp/server.h"
#include "lsp/server_loop.h"

namespace {

constexpr double kTargetMilliseconds = 5.0;
constexpr double kMaxGrowth = 11.0;
const std::string kUri = "file:///bench.c";

std::string Framed(const char* method, nlohmann::json params) {
  return lsp::FrameMessage({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

std::string DidChange(int version, nlohmann::json change) {
  return Framed("textDocument/didChange", {{"textDocument", {{"uri", kUri}, {"version", version}}},
                                          {"contentChanges", nlohmann::json::array({std::move(change)})}});
}

// The position at the end of the text's middle line.
nlohmann::json MiddleLineEnd(const std::string& text) {
  std::size_t lines = 0;
  for (const char c : text) lines += c == '\n';
  std::size_t line = lines / 2, start = 0;
  for (std::size_t i = 0; i < line; ++i) start = text.find('\n', start) + 1;
  const std::size_t length = text.find('\n', start) - start;  // ASCII in the real C chosen
  return {{"line", line}, {"character", length}};
}

void Measure(benchmark::State& state, const std::string& text, bool incremental) {
  if (text.empty()) {
    state.SkipWithError("no corpus (scripts/fetch-corpus.sh)");
    return;
  }
  std::size_t published = 0;
  lsp::Server server([&published](const nlohmann::json& message) {
    const std::string framed = lsp::FrameMessage(message);
    published += message.value("method", "") == "textDocument/publishDiagnostics" ? 1 : 0;
    benchmark::DoNotOptimize(framed);
  });
  lsp::MessageReader reader;
  const auto deliver = [&](const std::string& bytes) {
    reader.Feed(bytes);
    std::vector<lsp::FramedMessage> batch;
    while (auto message = reader.Next()) batch.push_back(std::move(*message));
    server.Receive(batch);
  };
  deliver(lsp::FrameMessage(
      {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"capabilities", nlohmann::json::object()}}}}));
  deliver(Framed("textDocument/didOpen",
                 {{"textDocument", {{"uri", kUri}, {"languageId", "c"}, {"version", 1}, {"text", text}}}}));
  const nlohmann::json end = MiddleLineEnd(text);
  nlohmann::json after = end;
  after["character"] = end["character"].get<std::size_t>() + 1;
  const std::string changes[2] = {
      incremental ? DidChange(2, {{"range", {{"start", end}, {"end", end}}}, {"text", " "}}) : DidChange(2, {{"text", text}}),
      incremental ? DidChange(3, {{"range", {{"start", end}, {"end", after}}}, {"text", ""}}) : DidChange(3, {{"text", text}}),
  };
  std::size_t i = 0;
  const std::size_t before = published;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    deliver(changes[i++ % 2]);
  }
  if (published - before != static_cast<std::size_t>(state.iterations())) state.SkipWithError("a change was not published");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_ms_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Median(const std::string& name) const {
    const auto found = medians_ms_.find(name);
    return found == medians_ms_.end() ? 0 : found->second;
  }

 private:
  std::map<std::string, double> medians_ms_;
};

}  // namespace

int main(int argc, char** argv) {
  lsp::ReuseLargeBlocks();  // as kestrine-lsp does
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string real_100k = RealSourceBytes(100000);
  std::string real_1m;
  for (int i = 0; i < 10; ++i) real_1m += real_100k;
  const std::map<std::string, std::string> documents = {
      {"real_src_100k", real_100k}, {"real_src_1m", real_1m},
      {"lost_brace_100k", WithoutClosingBrace(real_100k)}, {"lost_brace_1m", WithoutClosingBrace(real_1m)}};
  for (const auto& [name, text] : documents) {
    for (const bool incremental : {false, true}) {
      const std::string label = std::string("DidChangeToPublish/") + (incremental ? "incremental/" : "full/") + name;
      benchmark::RegisterBenchmark(label.c_str(), [&text = text, incremental](benchmark::State& state) {
        Measure(state, text, incremental);
      })->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->DisplayAggregatesOnly(true)->UseRealTime();
    }
  }
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nSummary (median real time of 5 repetitions, from didChange to publishDiagnostics):\n");
  for (const char* sync : {"full", "incremental"}) {
    for (const char* doc : {"real_src", "lost_brace"}) {
      const std::string name = std::string("DidChangeToPublish/") + sync + "/" + doc;
      const double small = reporter.Median(name + "_100k"), large = reporter.Median(name + "_1m");
      std::printf("  %-11s %-10s 100k %7.3f ms%s   1m %7.3f ms   growth %5.2fx (target <= %.0fx) %s\n", sync, doc,
                  small, std::string(doc) == "real_src" ? (small < kTargetMilliseconds ? " (< 5 ms ok)" : " (OVER 5 ms)") : "            ",
                  large, small > 0 ? large / small : 0.0, kMaxGrowth, small > 0 && large / small <= kMaxGrowth ? "ok" : "OVER");
    }
  }
  benchmark::Shutdown();
  return 0;
}
