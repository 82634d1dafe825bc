# Included at the top-level project() call of the fuzz build only (scripts/fuzz passes
# -DCMAKE_PROJECT_INCLUDE=fuzz/FuzzBuild.cmake), so the normal build and its CMakeLists stay as
# they are. Every library of the game is built with coverage feedback and the sanitizers; the
# targets under fuzz/ are added once the top-level file has declared those libraries.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz build needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
# clang 14 cannot emit the function-type check of UBSan in a coroutine that also carries coverage
# ("Cannot represent a difference across sections"), so that one check is left out.
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
# The deferred call reads its arguments when it runs, so the path is kept in a variable now.
set(MARIVEL_FUZZ_TARGETS "${CMAKE_CURRENT_LIST_DIR}/FuzzTargets.cmake")
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL include "${MARIVEL_FUZZ_TARGETS}")
