# Helpers that keep each folder's CMakeLists short: a library is every .cpp
# under its folders, a test program is every .cpp in one folder of tests/.

# LINK is what the library's users see too; PRIVATE_LINK stays inside it (the
# engine's third-party libraries), so no header of theirs reaches a layer above.
function(laneshift_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK;PRIVATE_LINK" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # Programs that a layer builds for itself (generators, auditioning) live in tools/.
  list(FILTER sources EXCLUDE REGEX "/tools/")
  # A layer with no sources yet is still a target the others can link.
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${ARG_LINK})
  if(ARG_PRIVATE_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINK})
  endif()
endfunction()

# One test executable per folder under tests/, so a broken test in one
# subsystem never stops the others from building.
function(laneshift_test_folder dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" name "test_${rel}")
  # Each folder links only the layer it tests, so a layer mid-change elsewhere
  # does not hold its tests up.
  string(REGEX MATCH "^[a-z]+" layer ${rel})
  set(layer_library_engine laneshift_engine)
  set(layer_library_content laneshift_content)
  set(layer_library_sdk laneshift_sdk)
  set(layer_library_galleries laneshift_galleries)
  set(layer_library_game laneshift_game)
  set(layer_library_app laneshift_game)
  set(layer_library_trials laneshift_engine)
  # The support objects (compiled once) go into every test program whole, so
  # the headless environment they set up at start-up is always linked in.
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE laneshift_test_support ${layer_library_${layer}})
  # The engine's own tests reach under it, to the libraries it wraps; the
  # trials read the profile file with SQLite itself.
  if(layer MATCHES "^(engine|trials)$")
    target_link_libraries(${name} PRIVATE laneshift_platform_libs)
  endif()
  if(layer MATCHES "^(game|app)$")
    target_link_libraries(${name} PRIVATE laneshift_game_test_support)
  endif()
  if(layer MATCHES "^(app|trials)$")
    add_dependencies(${name} laneshift)
  endif()
  # Folders whose tests draw through the GL driver carry the label "gl": the
  # driver keeps memory it never frees, so sanitizer runs check them without
  # leak detection (see ./test).
  set(labels "")
  if(rel MATCHES "^(engine/render|engine/ui|engine/platform|sdk|galleries|game/scenes|content/assembly|content/gallery|app)")
    set(labels gl)
  endif()
  # Trials play the whole game many times over: "long", and run by ./test like the rest.
  if(rel MATCHES "^trials")
    set(labels long)
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}")
endfunction()
