// Any bytes as film-source.txt, the setting of where films come from.

#include "engine/platform/application.h"
#include "engine/storage/files.h"
#include "media/film_store.h"
#include "quern/module.h"
#include "tests/fuzz/fuzzing.h"

namespace {

using namespace tovemark;

}  // namespace

void fuzz::tryInput(std::string_view input) {
    [[maybe_unused]] static const auto& running = startEngine(quern::registerQuern);
    // Written after the engine has started, which gives the application its data folder, and
    // before the source is asked for.
    engine::writeTextFile(engine::Application::dataFolder() / "film-source.txt", input);

    const std::string source = filmStore::source();
    require(source.find('\n') == std::string::npos, "The source is the first line.");
    // The empty case comes first because front() and back() need a character. A slash is refused
    // at the end alone: "/films" passes, "films/" doesn't.
    require(source.empty() || (std::string_view(" \t").find(source.front()) == std::string_view::npos &&
                               std::string_view(" \t\r/").find(source.back()) == std::string_view::npos),
            "The source is trimmed.");
    // The answer depends on the input, so the call just has to return.
    filmStore::sourceProblem();
    const std::string name = filmStore::fileName("film_duckling");
    require(filmStore::addressOf(name).starts_with(source), "A film's address starts with the source.");
    require(!filmStore::verifyLocalCopy(name), "No film lies in the data folder.");
}
