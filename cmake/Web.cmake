# The browser build, configured with emscripten's toolchain (the web preset): the
# game for node (a headless autoplay on the real file system) and, with the page
# face, the game for the browser. Included from CMakeLists.txt after the layers
# the web programs share with the native ones.

# A word-at-a-time memcmp in place of the C library's bytewise one, for both
# programs (see the source). An object library, so it is always linked in.
add_library(platform_wasm_memcmp OBJECT ${CMAKE_SOURCE_DIR}/src/platform/wasm/Memcmp.cpp)
target_compile_options(platform_wasm_memcmp PRIVATE -fno-lto -fno-builtin)

# node build/web/fieldwork-autoplay.js --autoplay [--seed N] [--data-dir D] ...
fieldwork_program(fieldwork-autoplay app/web/autoplay/main.cpp USES fieldwork_scenes fieldwork_app)
target_link_options(fieldwork-autoplay PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node
                    -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
target_link_libraries(fieldwork-autoplay PRIVATE platform_wasm_memcmp)
set_target_properties(fieldwork-autoplay PROPERTIES SUFFIX ".js")

# The renderer on emscripten's OpenGL ES 3.0 (WebGL2) headers.
fieldwork_layer(app_render app/render USES platform_engine)

# The window face's interface and input without its window (SDL): what the page
# draws and how its pointer presses. A layer of its own so the web layer may use it.
set(window_dir ${CMAKE_SOURCE_DIR}/src/app/window)
set(window_drawing AdView DrawListBuilder DriveInput FontAtlas UiPainter WindowFrontEnd WindowInput WindowPanels
                   WindowScreen)
list(TRANSFORM window_drawing PREPEND ${window_dir}/)
list(TRANSFORM window_drawing APPEND .cpp)
add_library(app_window_drawing STATIC ${window_drawing})
target_include_directories(app_window_drawing PUBLIC ${CMAKE_SOURCE_DIR}/src)
# stb_truetype (libstb-dev) rasterises the font; its header is read as a system header.
target_include_directories(app_window_drawing SYSTEM PRIVATE /usr/include/stb)
target_link_libraries(app_window_drawing PUBLIC app_render platform_engine platform_vehicle platform_render
                      platform_device platform_ads_sdk game_farming app_view fieldwork_app)
set_property(GLOBAL PROPERTY fieldwork_layer_pattern_app_window_drawing "^app/window/")

fieldwork_layer(app_web app/web
  USES app_window_drawing app_render platform_engine platform_prefs platform_vehicle platform_device
       platform_ads_sdk app_view fieldwork_scenes fieldwork_app
  PROGRAMS main.cpp autoplay/main.cpp)

# The page's program: build/web/fieldwork.js and fieldwork.wasm, run by index.html.
fieldwork_program(fieldwork-web app/web/main.cpp USES app_web platform_engine platform_ads_sdk)
set_target_properties(fieldwork-web PROPERTIES OUTPUT_NAME fieldwork SUFFIX ".js")
target_link_libraries(fieldwork-web PRIVATE platform_wasm_memcmp)
target_link_options(fieldwork-web PRIVATE -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
                    -sALLOW_MEMORY_GROWTH=1 -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -lidbfs.js
                    "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','IDBFS','UTF8ToString','addRunDependency','removeRunDependency']"
                    "-sEXPORTED_FUNCTIONS=['_main','_fw_web_buttons','_fw_web_state','_fw_web_pixel_ratio','_fw_web_sound']")

# The page around it, its fonts and icons, copied next to it.
set(page_dir ${CMAKE_SOURCE_DIR}/src/app/web/page)
file(GLOB page_files CONFIGURE_DEPENDS ${page_dir}/*)
set(page_outputs)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${CMAKE_BINARY_DIR}/${name}
                     DEPENDS ${file} VERBATIM)
  list(APPEND page_outputs ${CMAKE_BINARY_DIR}/${name})
endforeach()
set(font_dir /usr/share/fonts/truetype/dejavu)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${font_dir}/${font})
    message(FATAL_ERROR "the page needs ${font_dir}/${font}: apt-get install fonts-dejavu-core")
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/${font}
                     COMMAND ${CMAKE_COMMAND} -E copy ${font_dir}/${font} ${CMAKE_BINARY_DIR}/fonts/${font}
                     DEPENDS ${font_dir}/${font} VERBATIM)
  list(APPEND page_outputs ${CMAKE_BINARY_DIR}/fonts/${font})
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(size 192 512)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon-${size}.png
                     COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/web/make_icon.py ${size}
                             ${CMAKE_BINARY_DIR}/icon-${size}.png
                     DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/make_icon.py VERBATIM)
  list(APPEND page_outputs ${CMAKE_BINARY_DIR}/icon-${size}.png)
endforeach()
add_custom_target(web-page ALL DEPENDS ${page_outputs})
add_dependencies(fieldwork-web web-page)

# emcc's JavaScript optimiser needs Debian's node modules, whichever node is on PATH.
set(FIELDWORK_WEB_LINK_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set_target_properties(fieldwork-autoplay fieldwork-web PROPERTIES CXX_LINKER_LAUNCHER "${FIELDWORK_WEB_LINK_ENV}")

enable_testing()
set(FIELDWORK_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build/default CACHE PATH
    "The native Release build whose fieldwork the node game is compared with")
add_test(NAME WebAutoplay.PlaysTheSameGameAsTheNativeProgram
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/autoplay_matches_native.sh
                 $<TARGET_FILE:fieldwork-autoplay> ${FIELDWORK_NATIVE_BUILD}/fieldwork)
set_tests_properties(WebAutoplay.PlaysTheSameGameAsTheNativeProgram PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# The page's tests drive Debian's Chromium with puppeteer-core from the npm
# registry, installed into the build folder (it downloads no browser).
set(driver_dir ${CMAKE_BINARY_DIR}/browser-tests)
add_custom_command(OUTPUT ${driver_dir}/installed.stamp
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/web/package.json
          ${CMAKE_SOURCE_DIR}/tools/web/package-lock.json ${driver_dir}/
  COMMAND ${CMAKE_COMMAND} -E env PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix ${driver_dir} --no-audit --no-fund
          --loglevel=error
  COMMAND ${CMAKE_COMMAND} -E touch ${driver_dir}/installed.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/package.json ${CMAKE_SOURCE_DIR}/tools/web/package-lock.json
  COMMENT "Installing the page tests' browser driver (puppeteer-core)" VERBATIM)
add_custom_target(web-test-driver ALL DEPENDS ${driver_dir}/installed.stamp)
add_test(NAME WebPage.PlaysOnAPhoneByTouch
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/run_page_tests.sh ${CMAKE_BINARY_DIR}
                 ${driver_dir}/node_modules)
set_tests_properties(WebPage.PlaysOnAPhoneByTouch PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
