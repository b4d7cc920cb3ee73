# SPDX-License-Identifier: GPL-3.0-or-later
# The game's own sources built once more, into a test of its own, with the
# address and undefined-behaviour sanitizers, or with the thread sanitizer,
# which cannot share a program with them: our code is instrumented, the
# system libraries it calls are not.
set(WOJNA_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(WOJNA_THREAD_SANITIZER -fsanitize=thread -fno-omit-frame-pointer)

# wojna_sources(OUT target...): the sources of these targets, as full paths.
function(wojna_sources out)
  set(all)
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(source MATCHES "\\.cpp$")
        get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dir})
        list(APPEND all ${source})
      endif()
    endforeach()
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# wojna_sanitize(target): compiles and links the target with the sanitizers,
# without the checked buffer functions, which would take calls away from them.
function(wojna_sanitize target)
  target_compile_options(${target} PRIVATE ${WOJNA_SANITIZERS} -g1 -O1 -U_FORTIFY_SOURCE)
  target_link_options(${target} PRIVATE ${WOJNA_SANITIZERS})
endfunction()

# wojna_sanitize_threads(target): the same with the thread sanitizer.
function(wojna_sanitize_threads target)
  target_compile_options(${target} PRIVATE ${WOJNA_THREAD_SANITIZER} -g1 -O1 -U_FORTIFY_SOURCE)
  target_link_options(${target} PRIVATE ${WOJNA_THREAD_SANITIZER})
endfunction()
