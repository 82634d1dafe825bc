# One static library per top folder, made of every source below it. A folder with no sources yet
# becomes an interface library so the layers above can already name it.
function(marivel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/${name}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# One test program per layer, made of every test file below tests/<layer>/.
function(marivel_tests layer)
  cmake_parse_arguments(ARG "" "SERIAL;APART" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target tests_${layer})
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_compile_definitions(${target} PRIVATE MARIVEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Value-parameterised cases keep their index or generated name: the "pretty" value of a
  # struct is a byte dump hundreds of characters long, and CTest pads every line to the longest.
  # SERIAL names the cases (a gtest filter) that measure real time against a device: they run
  # alone, so the other tests' load does not move their figures.
  # APART names the cases (a gtest filter) that the test command leaves out: they are run by hand.
  set(left_out ${ARG_SERIAL} ${ARG_APART})
  set(filter "")
  if(left_out)
    list(JOIN left_out ":" left_out)
    set(filter "-${left_out}")
  endif()
  if(ARG_SERIAL)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      TEST_FILTER "${ARG_SERIAL}"
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
      PROPERTIES ENVIRONMENT "MARIVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}" RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    TEST_FILTER "${filter}"
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "MARIVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
