# Every route at 4:3 and at 16:9, then the monkey, under `playtest --check-frames` (docs/playtest.md): one test for
# each, so that ctest runs them side by side. They test what the engine decides to draw, not memory, so the sanitized
# build leaves them to the route tests.
if(NOT TOVEMARK_SANITIZE)
    set(FRAME_CHECK_SECONDS 30)
    set(frame_check_monkey ${PROJECT_BINARY_DIR}/frame_check_monkey.play)
    file(CONFIGURE OUTPUT ${frame_check_monkey} CONTENT "monkey ${FRAME_CHECK_SECONDS}\n")

    file(GLOB frame_check_routes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/routes/*.play)
    foreach(route IN LISTS frame_check_routes)
        get_filename_component(game ${route} NAME_WE)
        foreach(size 1024x768 1280x720)
            add_test(NAME check_frames.${game}.${size}
                COMMAND playtest --check-frames --size ${size} ${route} ${frame_check_monkey})
            # Among the longest tests, so that ctest starts them first.
            set_tests_properties(check_frames.${game}.${size} PROPERTIES COST 60 TIMEOUT 1800)
        endforeach()
    endforeach()
endif()
