// Reads YAML from standard input as the engine will, so that the baker can refuse a broken file.
// A fault is reported as ":LINE: message".

#include <cstdlib>
#include <iostream>
#include <iterator>

#include "engine/scene/data_node.h"

int main() {
    try {
        engine::DataNode::parse(std::string(std::istreambuf_iterator<char>(std::cin), {}), "");
        return EXIT_SUCCESS;
    } catch (const engine::DataError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
