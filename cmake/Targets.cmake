# A library made of one folder, named after it: zivu/rules gives zivu_rules.
#
# The source root is on nobody's include path. Each library publishes its own folder through a link,
# so a file can include only what its target links: includes cannot run the wrong way.
function(tassein_library folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# The files built from data/<name>.
function(tassein_data name)
  set(tools ${PROJECT_SOURCE_DIR}/tools)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${name}/*)
  file(GLOB generator CONFIGURE_DEPENDS ${tools}/datagen/${name}*.py)
  set(stamp ${PROJECT_BINARY_DIR}/${name}_data.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${PYTHON} -B ${tools}/build_data.py ${name} ${TASSEIN_DATA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${generator} ${tools}/build_data.py ${tools}/datagen/sources.py
            ${tools}/datagen/pictures.py
    COMMENT "Building the data of ${name}")
  add_custom_target(${name}_data ALL DEPENDS ${stamp})
endfunction()

# <name>_tests, from <name>/tests.
function(tassein_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  if(NOT TASSEIN_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/tests/*.cpp)
  add_executable(${name}_tests ${sources} ${ARG_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${ARG_LINK} platform_testing)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

# An exercise program: its rules, its forms, its data and its tests.
function(tassein_program name)
  tassein_library(${name}/rules PUBLIC shell_rules)
  tassein_library(${name}/forms PUBLIC ${name}_rules shell_forms)
  tassein_data(${name})
  add_dependencies(${name}_data suite_data)

  add_library(${name}_description OBJECT ${name}/main.cpp)
  target_link_libraries(${name}_description PUBLIC ${name}_forms)
  add_executable(${name} shell/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_description)
  add_dependencies(${name} ${name}_data)
  install(TARGETS ${name} DESTINATION lib/tassein)

  tassein_tests(${name} LINK ${name}_description shell_every_program_tests shell_testing)
  if(TASSEIN_TESTS)
    add_dependencies(${name}_tests ${name}_data)
  endif()
  if(TASSEIN_BENCHMARK)
    add_executable(${name}_benchmark benchmark/reactions.cpp)
    target_link_libraries(${name}_benchmark PRIVATE ${name}_description shell_testing)
    add_dependencies(${name}_benchmark ${name}_data)
  endif()
endfunction()
