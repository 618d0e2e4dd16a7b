# The table tool, and the byte form of every shipped table. A table that does not compile fails the
# build with its file, line and column.
file(GLOB drelk_tables_tool_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/tools/*.cpp)
add_executable(drelk-tables ${drelk_tables_tool_sources})
target_link_libraries(drelk-tables PRIVATE drelk_game)

# The game's data folder as the build ships it, beside the executables: the source data/ linked in
# entry by entry, with tables/ holding the compiled byte forms beside the text forms.
set(DRELK_BUILT_DATA ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data)
file(MAKE_DIRECTORY ${DRELK_BUILT_DATA}/tables)
file(GLOB drelk_data_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
foreach(entry ${drelk_data_entries})
  get_filename_component(entry_name ${entry} NAME)
  if(NOT entry_name STREQUAL "tables" AND NOT EXISTS ${DRELK_BUILT_DATA}/${entry_name})
    file(CREATE_LINK ${entry} ${DRELK_BUILT_DATA}/${entry_name} SYMBOLIC)
  endif()
endforeach()
file(GLOB drelk_table_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/tables/*)
foreach(entry ${drelk_table_files})
  get_filename_component(entry_name ${entry} NAME)
  if(NOT EXISTS ${DRELK_BUILT_DATA}/tables/${entry_name})
    file(CREATE_LINK ${entry} ${DRELK_BUILT_DATA}/tables/${entry_name} SYMBOLIC)
  endif()
endforeach()

file(GLOB drelk_table_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/tables/*.txt)
set(drelk_table_bytes)
foreach(text ${drelk_table_texts})
  get_filename_component(name ${text} NAME_WE)
  set(bytes ${DRELK_BUILT_DATA}/tables/${name}.bytes)
  add_custom_command(
    OUTPUT ${bytes}
    COMMAND drelk-tables compile DR${name} ${text} ${bytes}
    DEPENDS drelk-tables ${text}
    COMMENT "Compiling table ${name}"
    VERBATIM)
  list(APPEND drelk_table_bytes ${bytes})
endforeach()
add_custom_target(drelk_tables ALL DEPENDS ${drelk_table_bytes})
