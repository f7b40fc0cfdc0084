# The browser build, configured with emscripten's toolchain (the web preset): the
# game for node (a headless autoplay on the real file system) and, with the page
# face, the game for the browser. Included from CMakeLists.txt after the layers
# the web programs share with the native ones.

# node build/web/fieldwork-autoplay.js --autoplay [--seed N] [--data-dir D] ...
add_executable(fieldwork-autoplay src/app/web/autoplay/main.cpp)
target_link_libraries(fieldwork-autoplay PRIVATE fieldwork_app fieldwork_scenes)
target_link_options(fieldwork-autoplay PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
                    -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
set_target_properties(fieldwork-autoplay PROPERTIES SUFFIX ".js")
# emcc's JavaScript optimiser needs Debian's node modules, whichever node is on PATH.
set(FIELDWORK_WEB_LINK_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set_target_properties(fieldwork-autoplay PROPERTIES CXX_LINKER_LAUNCHER "${FIELDWORK_WEB_LINK_ENV}")

enable_testing()
set(FIELDWORK_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build/default CACHE PATH
    "The native Release build whose fieldwork the node game is compared with")
add_test(NAME WebAutoplay.PlaysTheSameGameAsTheNativeProgram
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/autoplay_matches_native.sh
                 $<TARGET_FILE:fieldwork-autoplay> ${FIELDWORK_NATIVE_BUILD}/fieldwork)
set_tests_properties(WebAutoplay.PlaysTheSameGameAsTheNativeProgram PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
