# One static library per src/ folder; sources are picked up by glob so a new file needs no edit here.
function(drelk_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  if(NOT sources)
    # A folder with headers only still gets a target so that others can link it.
    set(stub ${CMAKE_BINARY_DIR}/stub_${folder}.cpp)
    file(WRITE ${stub} "")
    set(sources ${stub})
  endif()
  add_library(drelk_${folder} STATIC ${sources})
  target_include_directories(drelk_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()
