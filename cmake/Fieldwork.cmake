# The layers of the source tree, one target per folder. Each names the layers it
# uses; it links them and may include only their headers and its own, which a check
# run with every build enforces, so an include that reaches up the stack fails the
# build. fieldwork_all is the whole stack, for the tests and the benchmarks.
add_library(fieldwork_all INTERFACE)

# Checks with every build that the files of `name` include only the headers of its own
# folder (matched by `own`) and of the layers it uses.
function(fieldwork_check_includes name own files uses)
  set(allowed "${own}")
  foreach(used ${uses})
    get_property(used_pattern GLOBAL PROPERTY fieldwork_layer_pattern_${used})
    if(NOT used_pattern)
      message(FATAL_ERROR "${name} uses ${used}, which is not a layer declared before it")
    endif()
    list(APPEND allowed "${used_pattern}")
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} "-DFILES=${files}" "-DALLOWED=${allowed}"
            -DROOT=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_layer_check DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layer_check)
endfunction()

# fieldwork_layer(<target> <folder under src> [FLAT] [USES <layer targets>...] [LIBS <libraries>...]
#                 [PROGRAMS <files>...])
# FLAT takes the folder's own files only, leaving its subfolders to layers of their own.
# PROGRAMS names the folder's executables' sources, left to fieldwork_program.
function(fieldwork_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "FLAT" "" "USES;LIBS;PROGRAMS")
  set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
  if(layer_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    set(pattern "^${folder}/[^/]+$")
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
    set(pattern "^${folder}/")
  endif()
  foreach(program ${layer_PROGRAMS})
    list(REMOVE_ITEM sources ${dir}/${program})
  endforeach()
  set_property(GLOBAL PROPERTY fieldwork_layer_pattern_${name} "${pattern}")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_USES} ${layer_LIBS} Threads::Threads)
  target_link_libraries(fieldwork_all INTERFACE ${name})
  fieldwork_check_includes(${name} "${pattern}" "${sources};${headers}" "${layer_USES}")
endfunction()

# fieldwork_program(<executable> <source under src> USES <layer targets>...)
# An executable of one source, linking the layers it uses and checked as a layer is.
function(fieldwork_program name source)
  cmake_parse_arguments(PARSE_ARGV 2 program "" "" "USES")
  add_executable(${name} ${CMAKE_SOURCE_DIR}/src/${source})
  target_link_libraries(${name} PRIVATE ${program_USES})
  fieldwork_check_includes(${name} "^${source}$" "${CMAKE_SOURCE_DIR}/src/${source}" "${program_USES}")
endfunction()

# Every folder under tests/ that holds sources becomes one test program, named
# after its path (tests/platform/engine -> test_platform_engine). Shared test
# helpers live in tests/support as headers.
set(FIELDWORK_SLOW_SUITES "TerminalPlay|WindowPlay|WindowFieldWork|SoundVolume")

function(fieldwork_tests root)
  include(GoogleTest)
  find_file(FIELDWORK_SOFTWARE_GL_DRIVER swrast_dri.so
            PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
  file(GLOB_RECURSE all_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  set(dirs)
  foreach(source ${all_tests})
    get_filename_component(dir ${source} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${root} ${dir})
    string(REPLACE "/" "_" target "test_${rel}")
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/${root})
    target_link_libraries(${target} PRIVATE fieldwork_all GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE FIELDWORK_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                 FIELDWORK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # Tests that open windows run in a virtual X display of their own.
    if(rel MATCHES "window" AND FIELDWORK_XVFB_RUN)
      set(emulator ${FIELDWORK_XVFB_RUN} -a -s "-screen 0 1920x1080x24")
      # Under the sanitizers they load Mesa's software driver at start. Loaded later,
      # as the GL library does it, its thread-local block is one the leak checker
      # misreads at exit and crashes on (the tests themselves pass). The sanitizer's
      # runtime must still come first.
      if(FIELDWORK_SANITIZE AND FIELDWORK_SOFTWARE_GL_DRIVER)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                        OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND emulator env "LD_PRELOAD=${asan_runtime}:${FIELDWORK_SOFTWARE_GL_DRIVER}")
      endif()
      set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${emulator})
    endif()
    # Suites that drive the real program in a terminal multiplexer take tens of
    # seconds: they carry the label "slow", so `ctest -LE slow` is a quick loop.
    set(slow_filter "")
    foreach(source ${sources})
      file(STRINGS ${source} slow_tests REGEX "^TEST(_F|_P)?\\((${FIELDWORK_SLOW_SUITES}),")
      foreach(line ${slow_tests})
        string(REGEX REPLACE "^TEST(_F|_P)?\\(([A-Za-z0-9_]+),.*" "\\2" suite "${line}")
        list(APPEND slow_filter "${suite}.*")
      endforeach()
    endforeach()
    if(slow_filter)
      list(REMOVE_DUPLICATES slow_filter)
      string(JOIN ":" slow_filter ${slow_filter})
      gtest_discover_tests(${target} TEST_FILTER "-${slow_filter}" DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
      gtest_discover_tests(${target} TEST_FILTER "${slow_filter}" DISCOVERY_TIMEOUT 120
                           PROPERTIES TIMEOUT 600 LABELS slow)
    else()
      gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
    endif()
  endforeach()
endfunction()
