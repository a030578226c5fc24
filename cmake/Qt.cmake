find_package(Qt6 6.4 REQUIRED COMPONENTS Network Quick Svg Test)

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Qt's headers cost seconds in every file that includes them, so they are compiled once for all targets.
file(CONFIGURE OUTPUT qt_headers.cpp CONTENT "")
add_library(qt_headers OBJECT ${PROJECT_BINARY_DIR}/qt_headers.cpp)
target_link_libraries(qt_headers PRIVATE Qt6::Quick Qt6::Svg Qt6::Network)
target_precompile_headers(qt_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <random> <ranges>
    <span> <string> <vector> <QAbstractListModel> <QCache> <QDateTime> <QDir> <QGuiApplication> <QImage> <QPainter>
    <QPainterPath> <QPointer> <QQmlEngine> <QQuickPaintedItem> <QQuickView> <QSvgRenderer> <QTimer>)

function(varnholt_use_qt target)
    target_link_libraries(${target} PRIVATE Qt6::Quick Qt6::Svg Qt6::Network)
    target_precompile_headers(${target} REUSE_FROM qt_headers)
endfunction()

# varnholt_qml_library(<name> <Module> [<library>...]): every source below the current folder as one static library,
# whose QML files and QML_ELEMENT classes make the QML module Varnholt.<Module>. Subfolders do not show in the module.
function(varnholt_qml_library name module)
    varnholt_library(${name} ${ARGN})
    varnholt_use_qt(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)

    # The generated type registration includes each header by its bare name.
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.h)
    target_sources(${name} PRIVATE ${headers})
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    target_include_directories(${name} PRIVATE ${folders})

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # qmllint knows the types of another folder only if the module says that it depends on it.
    set(dependencies QtQuick)
    foreach(library IN LISTS ARGN)
        if(TARGET ${library}plugin)
            get_target_property(modules ${library} VARNHOLT_QML_MODULES)
            list(APPEND dependencies ${modules})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES dependencies)
    set_property(TARGET ${name} PROPERTY VARNHOLT_QML_MODULES ${dependencies} Varnholt.${module})

    # Compiling QML ahead of time would add a C++ file to the build for each QML file; Qt's disk cache serves as well.
    qt_add_qml_module(${name} URI Varnholt.${module} VERSION 1.0 RESOURCE_PREFIX /qml NO_CACHEGEN
                      DEPENDENCIES ${dependencies} QML_FILES ${qml_files})
    target_link_libraries(${name} INTERFACE ${name}plugin)
endfunction()

# varnholt_qt_tests(<name> [<library>...]): like varnholt_tests, with Qt running and the harness of tests/play at hand.
function(varnholt_qt_tests name)
    varnholt_tests(${name} play_harness ${ARGN})
    varnholt_use_qt(${name})
    target_compile_definitions(${name} PRIVATE VARNHOLT_TEST_FOLDER="${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()
