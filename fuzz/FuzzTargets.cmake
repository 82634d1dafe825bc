# One libFuzzer program per parser of outside input. Built only by scripts/fuzz (see FuzzBuild.cmake),
# in the top-level directory once it has declared the game's libraries.
set(MARIVEL_FUZZ_DIR "${CMAKE_CURRENT_LIST_DIR}")
function(marivel_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
  add_executable(fuzz_${name} "${MARIVEL_FUZZ_DIR}/${name}.cpp" "${MARIVEL_FUZZ_DIR}/FuzzSupport.cpp" ${ARG_SOURCES})
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPENDS})
  target_include_directories(fuzz_${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# The QTE reader alone, not the whole battle library: the target then builds whatever state the
# rest of the battle code is in.
marivel_fuzz_target(qte_file DEPENDS progression
  SOURCES "${CMAKE_SOURCE_DIR}/battle/qte/QTEFileReader.cpp" "${CMAKE_SOURCE_DIR}/battle/qte/EventModel.cpp")
# The quick read of plain QTE files checked against the general reading, input by input.
marivel_fuzz_target(qte_plain_scan DEPENDS progression
  SOURCES "${CMAKE_SOURCE_DIR}/battle/qte/QTEFileReader.cpp" "${CMAKE_SOURCE_DIR}/battle/qte/EventModel.cpp")
marivel_fuzz_target(level_file DEPENDS progression)
marivel_fuzz_target(title_files DEPENDS progression)
marivel_fuzz_target(catalog_custom_data DEPENDS progression)
marivel_fuzz_target(localization DEPENDS foundation)
marivel_fuzz_target(app_settings DEPENDS foundation)
marivel_fuzz_target(prefs_file DEPENDS engine)
marivel_fuzz_target(result_records DEPENDS backend)
