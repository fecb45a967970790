# The layers, checked on every build: run as
#   cmake -DROOT=<source folder> [-DSTAMP=<file>] -P check_layers.cmake
# Only the engine talks to third-party libraries (SDL2, OpenGL ES, OpenAL,
# Bullet, SQLite, stb); the layers above it may include the standard library,
# glm and toml++ (both part of the engine's public headers) and the project
# headers of the layers they stand on. Any other include fails the build,
# naming the file, the line and the rule.
#
# Inside game/ the subsystems stand on each other in one order, lowest first:
# a folder may include its own files and those of the folders before it. A
# lower part that must reach a higher one takes a handler the higher one
# registers, so no arrow runs back up. The files of game/ (a header and its
# source as one) may not include each other in a cycle either.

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

set(game_order base util vehicle world modes ads run frontend autopilot scenes)
string(REPLACE ";" " → " game_order_text "${game_order}")

# The folder of game/ that a path below game/ lies in, and its place in the order (-1: none).
function(game_rank path out_folder out_rank)
  set(folder "")
  set(rank -1)
  if(path MATCHES "^game/([a-z_]+)/")
    set(folder "${CMAKE_MATCH_1}")
    list(FIND game_order "${folder}" rank)
  endif()
  set(${out_folder} "${folder}" PARENT_SCOPE)
  set(${out_rank} ${rank} PARENT_SCOPE)
endfunction()

set(problems "")
set(game_units "")
foreach(layer engine content sdk galleries game app)
  file(GLOB_RECURSE files "${ROOT}/${layer}/*.cpp" "${ROOT}/${layer}/*.hpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH rel "${ROOT}" "${file}")
    if(layer STREQUAL "game")
      game_rank("${rel}" folder rank)
      if(rank LESS 0)
        string(APPEND problems
          "  ${rel}: lies outside the game's folders: each game file belongs to one of ${game_order_text}\n")
      endif()
      string(REGEX REPLACE "\\.(cpp|hpp)$" "" unit "${rel}")
      list(APPEND game_units "${unit}")
    endif()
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
        elseif(layer STREQUAL "game" AND top STREQUAL "game")
          game_rank("${header}" to_folder to_rank)
          if(rank GREATER_EQUAL 0 AND NOT to_folder STREQUAL folder AND NOT to_rank LESS rank)
            string(APPEND problems
              "  ${rel}: includes \"${header}\": game/${folder} stands below game/${to_folder} in the order ${game_order_text}; register a handler instead\n")
          endif()
          string(REGEX REPLACE "\\.hpp$" "" to_unit "${header}")
          if(NOT to_unit STREQUAL unit)
            string(MAKE_C_IDENTIFIER "${unit}" id)
            list(APPEND game_deps_${id} "${to_unit}")
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# Cycles among game files: peel off, round by round, the files that include
# nothing still left; whatever cannot be peeled lies on or behind a cycle.
list(REMOVE_DUPLICATES game_units)
set(left ${game_units})
while(left)
  set(peeled "")
  foreach(unit IN LISTS left)
    string(MAKE_C_IDENTIFIER "${unit}" id)
    set(blocked FALSE)
    foreach(dep IN LISTS game_deps_${id})
      list(FIND left "${dep}" at)
      if(at GREATER_EQUAL 0)
        set(blocked TRUE)
        break()
      endif()
    endforeach()
    if(NOT blocked)
      list(APPEND peeled "${unit}")
    endif()
  endforeach()
  if(NOT peeled)
    # Also peel the files that only stand on a cycle, so the message names its members.
    set(tops "x")
    while(tops)
      set(included "")
      foreach(unit IN LISTS left)
        string(MAKE_C_IDENTIFIER "${unit}" id)
        list(APPEND included ${game_deps_${id}})
      endforeach()
      set(tops "")
      foreach(unit IN LISTS left)
        list(FIND included "${unit}" at)
        if(at LESS 0)
          list(APPEND tops "${unit}")
        endif()
      endforeach()
      if(tops)
        list(REMOVE_ITEM left ${tops})
      endif()
    endwhile()
    string(REPLACE ";" ", " cycle_text "${left}")
    string(APPEND problems
      "  these game files include each other in a cycle: ${cycle_text}\n")
    break()
  endif()
  list(REMOVE_ITEM left ${peeled})
endwhile()

if(problems)
  message(FATAL_ERROR "Layer rules broken:\n${problems}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
