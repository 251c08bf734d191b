# Every route at 4:3 and at 16:9, then bursts of the monkey with rests before and after each, under `playtest
# --check-frames` (docs/playtest.md): one test for each, so that ctest runs them side by side. The rests give the
# check still frames to compare, and fail where a still screen draws for nothing. They test what the engine decides to
# draw, not memory, so the sanitized build leaves them to the route tests.
if(NOT TOVEMARK_SANITIZE)
    set(FRAME_CHECK_BURSTS 5)
    set(FRAME_CHECK_BURST_SECONDS 3)
    set(FRAME_CHECK_REST_SECONDS 2.5)
    set(frame_check_monkey ${PROJECT_BINARY_DIR}/frame_check_monkey.play)
    set(frame_check_script "rest ${FRAME_CHECK_REST_SECONDS}\n")
    foreach(burst RANGE 1 ${FRAME_CHECK_BURSTS})
        string(APPEND frame_check_script "monkey ${FRAME_CHECK_BURST_SECONDS}\nrest ${FRAME_CHECK_REST_SECONDS}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${frame_check_monkey} CONTENT "${frame_check_script}")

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
