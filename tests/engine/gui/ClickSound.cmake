# Runs the GUI demo's scripted click with SDL audio writing to a file (SDL's
# disk driver, no sound card needed) and checks the click was mixed: the file
# must hold at least one non-zero sample.
set(raw ${CMAKE_CURRENT_BINARY_DIR}/click_sound.raw)
file(REMOVE ${raw})
set(ENV{VM_BACKEND} headless)
set(ENV{VM_AUDIO_DEVICE} sdl)
set(ENV{SDL_AUDIODRIVER} disk)
set(ENV{SDL_DISKAUDIOFILE} ${raw})
execute_process(COMMAND ${DEMO} --frames 40 --out click_sound.png
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "1 click")
  message(FATAL_ERROR "demo failed (${rc}): ${out} ${err}")
endif()
if(NOT EXISTS ${raw})
  message(FATAL_ERROR "no audio was written")
endif()
file(READ ${raw} samples HEX)
if(NOT samples MATCHES "[1-9a-f]")
  message(FATAL_ERROR "the click was silent")
endif()
message(STATUS "click sound mixed")
