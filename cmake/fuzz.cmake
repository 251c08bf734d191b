# The libFuzzer targets: tests/fuzz/NAME.cpp becomes fuzz_NAME, and `fuzzers` builds them all.

add_library(fuzzing OBJECT tests/fuzz/fuzzing.cpp tests/support/folders.cpp)
target_link_libraries(fuzzing PUBLIC engine)
add_custom_target(fuzzers)

function(add_fuzzer name)
    add_program(fuzz_${name} MAIN tests/fuzz/${name}.cpp LINKS fuzzing ${ARGN})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
endfunction()

add_fuzzer(xml quern_core)
add_fuzzer(language quern)
add_fuzzer(package quern)
add_fuzzer(keepbox vantu)
add_fuzzer(saved_car playtest_library launcher)
add_fuzzer(preferences engine)
add_fuzzer(film engine)
add_fuzzer(film_source media)
add_fuzzer(painting games_puzzle)
add_fuzzer(bead_records games_puzzle)
add_fuzzer(counts playtest_library launcher)
add_fuzzer(saved_city launcher)
