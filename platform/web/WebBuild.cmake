# The browser's build (make web): the game over the web backend, compiled by Emscripten, with the
# pictures and sounds that a native build made packed beside it, and the page around it.
set(KORVALIS_NATIVE_BUILD "${PROJECT_SOURCE_DIR}/build/release" CACHE PATH
    "The native build whose assets and icons the page takes")
set(KORVALIS_WEB_OUTPUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is made")
# The game never waits inside a call: its start and its frame loop run in turns of the browser's
# timers (platform/web/WebLoop.h), each giving the page back to the browser.
# Inside the page the packed assets lie here; the installer copies them into the device root.
set(KORVALIS_ASSETS_DIR /assets CACHE INTERNAL "Where the page finds the packed assets")
set(native_assets ${KORVALIS_NATIVE_BUILD}/assets)
set(native_icons ${KORVALIS_NATIVE_BUILD}/web-icons/icon-192.png ${KORVALIS_NATIVE_BUILD}/web-icons/icon-512.png)
foreach(needed ${native_assets}/Korvalis_Images.bmp ${native_icons})
  if(NOT EXISTS ${needed})
    message(FATAL_ERROR "${needed} is missing: the web build takes it from a native build (make release, with zlib1g-dev for the icons)")
  endif()
endforeach()

# The solver's library, built for the page from Debian's source (tools/web-solver).
set(KORVALIS_WEB_SOLVER "${PROJECT_SOURCE_DIR}/build/web-solver" CACHE PATH "Where the page's solver library was built")
set(KORVALIS_WEB_SOLVER_LIBRARY ${KORVALIS_WEB_SOLVER}/emscripten/libfreecell-solver.a)
set(KORVALIS_WEB_SOLVER_INCLUDES ${KORVALIS_WEB_SOLVER}/freecell-solver-5.0.0/include
    ${KORVALIS_WEB_SOLVER}/freecell-solver-5.0.0/patsolve/patsolve/include ${KORVALIS_WEB_SOLVER}/emscripten/include)
if(NOT EXISTS ${KORVALIS_WEB_SOLVER_LIBRARY})
  message(FATAL_ERROR "${KORVALIS_WEB_SOLVER_LIBRARY} is missing: make web builds it (tools/web-solver/build-library.sh)")
endif()

foreach(folder platform foundation rules graphics sound persist solver controls ui board panels platform/web app)
  add_subdirectory(${folder})
endforeach()
# The native build made the assets already.
add_custom_target(assets)
add_subdirectory(tools/options)
add_subdirectory(tools/install)

file(GLOB packed_assets ${native_assets}/*.bmp ${native_assets}/*.wav)
add_executable(korvalis app/WebMain.cpp app/PageStart.cpp)
korvalis_link(korvalis k_app k_page_search k_platform_web k_install)
set_target_properties(korvalis PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${KORVALIS_WEB_OUTPUT}
  LINK_DEPENDS "${packed_assets}")
# The HTML output step of this Emscripten fails, so the build makes the script and the page is
# written by hand.
target_link_options(korvalis PRIVATE
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web
  -lidbfs.js
  "SHELL:--preload-file ${native_assets}@/assets")

# The page's solving worker: the solver alone, in a module of its own that a Web Worker loads.
add_executable(korvalis-solver app/WebSolverMain.cpp)
korvalis_link(korvalis-solver k_solver)
set_target_properties(korvalis-solver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVALIS_WEB_OUTPUT})
target_link_options(korvalis-solver PRIVATE
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=worker
  -sEXPORTED_FUNCTIONS=_main,_solveRequest -sEXPORTED_RUNTIME_METHODS=ccall)

set(page_sources index.html korvalis-page.js korvalis-solver-worker.js manifest.webmanifest)
set(page_files ${page_sources} icon-192.png icon-512.png korvalis.js korvalis.wasm korvalis.data
    korvalis-solver.js korvalis-solver.wasm)
set(page_outputs "")
foreach(name ${page_sources})
  set(source ${CMAKE_CURRENT_LIST_DIR}/page/${name})
  add_custom_command(OUTPUT ${KORVALIS_WEB_OUTPUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${KORVALIS_WEB_OUTPUT}/${name}
    DEPENDS ${source})
  list(APPEND page_outputs ${KORVALIS_WEB_OUTPUT}/${name})
endforeach()
foreach(icon ${native_icons})
  get_filename_component(name ${icon} NAME)
  add_custom_command(OUTPUT ${KORVALIS_WEB_OUTPUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${KORVALIS_WEB_OUTPUT}/${name}
    DEPENDS ${icon})
  list(APPEND page_outputs ${KORVALIS_WEB_OUTPUT}/${name})
endforeach()
string(REPLACE ";" "," page_list "${page_files}")
add_custom_command(OUTPUT ${KORVALIS_WEB_OUTPUT}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${KORVALIS_WEB_OUTPUT} -DFILES=${page_list}
          -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/page/sw.js.in -P ${CMAKE_CURRENT_LIST_DIR}/page/StampServiceWorker.cmake
  DEPENDS korvalis korvalis-solver ${page_outputs} ${CMAKE_CURRENT_LIST_DIR}/page/sw.js.in
          ${CMAKE_CURRENT_LIST_DIR}/page/StampServiceWorker.cmake
  COMMENT "Naming the page's offline copy")
# A compressed copy of each file a browser fetches, for a host that serves them as they are
# (tools/web-serve/serve.py does).
set(compressed "")
foreach(name ${page_files} sw.js)
  if(name MATCHES "\\.png$")
    continue()
  endif()
  add_custom_command(OUTPUT ${KORVALIS_WEB_OUTPUT}/${name}.gz
    COMMAND gzip -9 -n -k -f ${KORVALIS_WEB_OUTPUT}/${name}
    DEPENDS ${KORVALIS_WEB_OUTPUT}/sw.js
    COMMENT "Compressing ${name}")
  list(APPEND compressed ${KORVALIS_WEB_OUTPUT}/${name}.gz)
endforeach()
add_custom_target(web-page ALL DEPENDS ${KORVALIS_WEB_OUTPUT}/sw.js ${compressed})
