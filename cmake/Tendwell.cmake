# Shared settings for every target of the product.
function(tw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-gnu-zero-variadic-macro-arguments)
  if(TENDWELL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A plain C++ room: sources, public include directory, the rooms it may use.
function(tw_library target)
  cmake_parse_arguments(A "" "" "SOURCES;USES" ${ARGN})
  qt_add_library(${target} STATIC ${A_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${TW_QT} ${A_USES})
  target_precompile_headers(${target} REUSE_FROM tw_pch)
  tw_warnings(${target})
endfunction()

# A room with layouts: a static library and its QML module.
function(tw_qml_module target)
  cmake_parse_arguments(A "" "URI" "SOURCES;QML;SINGLETONS;RESOURCES;USES;QML_DEPENDS" ${ARGN})
  qt_add_library(${target} STATIC)
  if(A_SINGLETONS)
    set_source_files_properties(${A_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
  string(REPLACE "." "/" module_path ${A_URI})
  qt_add_qml_module(${target}
    URI ${A_URI}
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_path}
    # qmlcachegen must see our own modules to compile bindings to C++ rather
    # than leave them to the JavaScript engine.
    IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    SOURCES ${A_SOURCES}
    QML_FILES ${A_QML} ${A_SINGLETONS}
    RESOURCES ${A_RESOURCES}
    DEPENDENCIES QtQuick QtQuick.Controls ${A_QML_DEPENDS})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${TW_QT} ${A_USES})
  if(A_SOURCES)
    target_precompile_headers(${target} REUSE_FROM tw_pch)
  endif()
  tw_warnings(${target})
endfunction()
