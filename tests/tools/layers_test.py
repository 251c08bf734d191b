"""Keeps the house in order: includes point down the layers, only the engine's sources include another library, and
each layer links what it uses and no more."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

_LAYER = re.compile(r"add_layer\((\w+)((?:[^()]|\([^()]*\))*)\)", re.DOTALL)
_INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
_FOREIGN_NAME = re.compile(r"\b(SDL_\w+|bt[A-Z]\w+)")

# The C++ standard library, and the C library as C++ includes it.
_STANDARD = set(
    """algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
    climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
    cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected filesystem
    format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator
    latch limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue random
    ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept
    stop_token streambuf string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version""".split()
)


def _words(text):
    return text.split()


class Layer:
    def __init__(self, name, rank, arguments):
        self.name = name
        self.rank = rank
        self.folders, self.excepted, self.links = [], [], []
        current = None
        for word in _words(arguments):
            if word in ("FOLDERS", "EXCEPT", "LINKS", "USES"):
                current = {"FOLDERS": self.folders, "EXCEPT": self.excepted, "LINKS": self.links}.get(word)
            elif current is not None:
                current.append(word)

    def owns(self, path):
        inside = any(path == folder or path.startswith(folder + "/") for folder in self.folders)
        return inside and not any(path == gone or path.startswith(gone + "/") for gone in self.excepted)


def layers():
    text = (ROOT / "CMakeLists.txt").read_text()
    return [Layer(name, rank, arguments) for rank, (name, arguments) in enumerate(_LAYER.findall(text))]


def layer_of(path, all_layers):
    """The layer whose folder holds the file most closely."""
    owners = [layer for layer in all_layers if layer.owns(path)]
    return max(owners, key=lambda layer: max(len(folder) for folder in layer.folders if path.startswith(folder)))


def sources(all_layers):
    for file in sorted(ROOT.glob("**/*")):
        path = file.relative_to(ROOT).as_posix()
        if file.suffix in (".h", ".cpp") and not path.startswith("build") and any(l.owns(path) for l in all_layers):
            yield path, file.read_text()


def closure(layer, by_name):
    seen, waiting = set(), [layer.name]
    while waiting:
        name = waiting.pop()
        if name in by_name and name not in seen:
            seen.add(name)
            waiting += by_name[name].links
    return seen


class Layers(unittest.TestCase):
    def setUp(self):
        self.layers = layers()
        self.by_name = {layer.name: layer for layer in self.layers}
        self.files = dict(sources(self.layers))

    def test_includes_point_down_to_what_the_layer_links(self):
        wrong = []
        for path, text in self.files.items():
            own = layer_of(path, self.layers)
            reachable = closure(own, self.by_name)
            for kind, included in _INCLUDE.findall(text):
                if kind != '"' or not (ROOT / included).exists():
                    continue
                target = layer_of(included, self.layers)
                if target.name not in reachable or target.rank > own.rank:
                    wrong.append(f"{path} ({own.name}) includes {included} ({target.name})")
        self.assertEqual(wrong, [])

    def test_only_the_engines_sources_include_other_libraries(self):
        wrong = []
        for path, text in self.files.items():
            for kind, included in _INCLUDE.findall(text):
                if kind != "<" or included in _STANDARD or included.startswith("fmt/"):
                    continue
                if included.startswith("glm/") and path.startswith("engine/math/"):
                    continue
                if not (path.startswith("engine/") and path.endswith(".cpp")):
                    wrong.append(f"{path} includes <{included}>")
        self.assertEqual(wrong, [])

    def test_no_engine_header_that_the_layers_above_reach_names_sdl_or_bullet(self):
        reached, waiting = set(), []
        for path, text in self.files.items():
            if not path.startswith("engine/"):
                waiting += [included for kind, included in _INCLUDE.findall(text) if included.startswith("engine/")]
        while waiting:
            header = waiting.pop()
            if header in reached or header not in self.files:
                continue
            reached.add(header)
            waiting += [included for _, included in _INCLUDE.findall(self.files[header]) if included.startswith("engine/")]
        named = {header: sorted(set(_FOREIGN_NAME.findall(self.files[header]))) for header in sorted(reached)}
        self.assertEqual({header: names for header, names in named.items() if names}, {})

    def test_no_two_games_include_each_other(self):
        """Where one game must call another, it is handed a callback or an interface."""
        edges = set()
        for path, text in self.files.items():
            for kind, included in _INCLUDE.findall(text):
                here, there = path.rpartition("/")[0], included.rpartition("/")[0]
                if kind == '"' and path.startswith("games/") and included.startswith("games/") and here != there:
                    edges.add((here, there))
        self.assertEqual(sorted((a, b) for a, b in edges if (b, a) in edges and a < b), [])

    def test_each_layer_links_only_what_its_sources_include(self):
        used = {layer.name: set() for layer in self.layers}
        for path, text in self.files.items():
            own = layer_of(path, self.layers)
            for kind, included in _INCLUDE.findall(text):
                if kind == '"' and (ROOT / included).exists():
                    used[own.name].add(layer_of(included, self.layers).name)
        unused = {layer.name: sorted(set(layer.links) & set(self.by_name) - used[layer.name]) for layer in self.layers}
        self.assertEqual({name: links for name, links in unused.items() if links}, {})


if __name__ == "__main__":
    unittest.main()
