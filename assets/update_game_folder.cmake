# Brings the game folder up to date with the data as the build made it, one
# file at a time: a file is copied when its made bytes differ from those of
# the last copy, or when the game folder lacks it. A generator rewrites all
# of its outputs whenever one of its sources changes, so the write time says
# nothing; only the bytes do. A shipped file that a player replaced stays as
# it is until its own source changes.
#   cmake -DDATA_DIR=<made data> -DGAME_DIR=<game folder> -DRECORD=<file> -P update_game_folder.cmake
# RECORD keeps the hash of every file as last copied, one "hash path" a line.
foreach(name DATA_DIR GAME_DIR RECORD)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "update_game_folder.cmake needs -D${name}=...")
  endif()
endforeach()

if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9a-f]+) (.+)$")
      set("copied_${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()

# Folders too, as the game writes into some that start empty (DEMOS/).
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${DATA_DIR}" "${DATA_DIR}/*")
list(SORT entries)
set(files "")
foreach(path IN LISTS entries)
  if(IS_DIRECTORY "${DATA_DIR}/${path}")
    file(MAKE_DIRECTORY "${GAME_DIR}/${path}")
  else()
    list(APPEND files "${path}")
  endif()
endforeach()
set(record "")
set(updated 0)
foreach(path IN LISTS files)
  file(SHA256 "${DATA_DIR}/${path}" hash)
  if(NOT EXISTS "${GAME_DIR}/${path}" OR NOT "${copied_${path}}" STREQUAL hash)
    file(COPY_FILE "${DATA_DIR}/${path}" "${GAME_DIR}/${path}")
    math(EXPR updated "${updated} + 1")
  endif()
  string(APPEND record "${hash} ${path}\n")
endforeach()

# Written only after every copy succeeded, so a failed copy is tried again
# by the next build.
file(WRITE "${RECORD}.new" "${record}")
file(RENAME "${RECORD}.new" "${RECORD}")
message(STATUS "Game folder: ${updated} of the made files copied")
