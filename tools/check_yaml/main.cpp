// Reads YAML as the engine will, so that the baker can refuse a broken file. Standard input holds the documents,
// each ended by a NUL byte; one line "INDEX:LINE: message" tells of each broken one, counting from 0.

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/scene/data_node.h"

int main() {
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    bool broken = false;
    int index = 0;
    for (std::size_t start = 0; start < input.size(); ++index) {
        std::size_t end = input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        try {
            engine::DataNode::parse(input.substr(start, end - start), std::to_string(index));
        } catch (const engine::DataError& error) {
            std::string message = error.what();
            for (char& letter : message) letter = letter == '\n' ? ' ' : letter;
            std::cout << message << '\n';
            broken = true;
        }
        start = end + 1;
    }
    return broken ? EXIT_FAILURE : EXIT_SUCCESS;
}
