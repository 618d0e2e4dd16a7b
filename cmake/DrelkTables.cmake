# The table tool, and the byte form of every shipped table. A table that does not compile fails the
# build with its file, line and column.
file(GLOB drelk_tables_tool_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/tools/*.cpp)
add_executable(drelk-tables ${drelk_tables_tool_sources})
target_link_libraries(drelk-tables PRIVATE drelk_player)

file(GLOB drelk_table_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/tables/*.txt)
set(drelk_table_bytes)
foreach(text ${drelk_table_texts})
  get_filename_component(name ${text} NAME_WE)
  set(bytes ${CMAKE_BINARY_DIR}/data/tables/${name}.bytes)
  add_custom_command(
    OUTPUT ${bytes}
    COMMAND drelk-tables compile DR${name} ${text} ${bytes}
    DEPENDS drelk-tables ${text}
    COMMENT "Compiling table ${name}"
    VERBATIM)
  list(APPEND drelk_table_bytes ${bytes})
endforeach()
add_custom_target(drelk_tables ALL DEPENDS ${drelk_table_bytes})
