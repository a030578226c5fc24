option(VARNHOLT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VARNHOLT_FUZZ "Instrument for libFuzzer, which needs clang" OFF)

# The tables leave most of a row to the fields' defaults, hence the exception.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# Fused multiply-adds round differently, and a seed must give the same game on every machine.
add_compile_options(-ffp-contract=off)

if(VARNHOLT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # The leak checker misreads the thread-local data of a library that is loaded after the program has started, and
    # Qt loads the one that reads the map's tiles only when the first tile is drawn. Loaded with the program, that
    # library keeps its data with the program's own.
    find_library(JPEG_RUNTIME NAMES libjpeg.so.62 jpeg)
    if(JPEG_RUNTIME)
        add_link_options(LINKER:--push-state,--no-as-needed ${JPEG_RUNTIME} LINKER:--pop-state)
    endif()
endif()

if(VARNHOLT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Clang would have every pair of values in double braces.
add_compile_options(-Wno-missing-braces)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
