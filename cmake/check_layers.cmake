# The layers, checked on every build: run as
#   cmake -DROOT=<source folder> [-DSTAMP=<file>] -P check_layers.cmake
# Only the engine talks to third-party libraries (SDL2, OpenGL ES, OpenAL,
# Bullet, SQLite, stb); the layers above it may include the standard library,
# glm and toml++ (both part of the engine's public headers) and the project
# headers of the layers they stand on. Any other include fails the build,
# naming the file, the line and the rule.

if(NOT ROOT)
  message(FATAL_ERROR "check_layers: pass -DROOT=<source folder>")
endif()

# The project folders each layer may include from.
set(allowed_engine "engine")
set(allowed_content "engine|content")
set(allowed_sdk "engine|sdk")
set(allowed_galleries "engine|content|galleries")
set(allowed_game "engine|content|sdk|galleries|game")
set(allowed_app "engine|game")

set(problems "")
foreach(layer engine content sdk galleries game app)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.cpp" "${ROOT}/${layer}/*.hpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH rel "${ROOT}" "${file}")
    foreach(line IN LISTS lines)
      if(line MATCHES "<([^>]+)>")
        set(header "${CMAKE_MATCH_1}")
        # Standard headers have neither a folder nor an extension.
        if(NOT layer STREQUAL "engine" AND NOT header MATCHES "^[a-z_0-9]+$"
           AND NOT header MATCHES "^(glm|toml\\+\\+)/")
          string(APPEND problems
            "  ${rel}: includes <${header}>: a ${layer} file may include only the standard library, glm, toml++ and project headers; third-party libraries stay behind engine/\n")
        endif()
      elseif(line MATCHES "\"(([a-z]+)/[^\"]*)\"")
        set(header "${CMAKE_MATCH_1}")
        set(top "${CMAKE_MATCH_2}")
        if(NOT top MATCHES "^(${allowed_${layer}})$")
          string(APPEND problems
            "  ${rel}: includes \"${header}\": ${layer} may include only ${allowed_${layer}}\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layer rules broken:\n${problems}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
