#pragma once
// The video libraries, opened the first time a video or its sound is decoded rather than with the
// game: with what they pull in they are a hundred more shared libraries, tens of milliseconds of
// every start. The functions the video code calls, under their own names and types.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// X(library, function) for each function called.
#define DRELK_FFMPEG_FUNCTIONS(X)             \
    X(avformat, avformat_open_input)          \
    X(avformat, avformat_find_stream_info)    \
    X(avformat, avformat_close_input)         \
    X(avformat, av_find_best_stream)          \
    X(avformat, av_read_frame)                \
    X(avformat, av_seek_frame)                \
    X(avcodec, avcodec_alloc_context3)        \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_open2)                 \
    X(avcodec, avcodec_free_context)          \
    X(avcodec, avcodec_send_packet)           \
    X(avcodec, avcodec_receive_frame)         \
    X(avcodec, avcodec_flush_buffers)         \
    X(avcodec, av_packet_alloc)               \
    X(avcodec, av_packet_free)                \
    X(avcodec, av_packet_unref)               \
    X(avutil, av_frame_alloc)                 \
    X(avutil, av_frame_free)                  \
    X(avutil, av_frame_unref)                 \
    X(avutil, av_channel_layout_default)      \
    X(swscale, sws_getCachedContext)          \
    X(swscale, sws_scale)                     \
    X(swscale, sws_freeContext)               \
    X(swresample, swr_alloc_set_opts2)        \
    X(swresample, swr_init)                   \
    X(swresample, swr_get_out_samples)        \
    X(swresample, swr_convert)                \
    X(swresample, swr_free)

namespace Engine {

struct FfmpegLibrary {
#define DRELK_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    DRELK_FFMPEG_FUNCTIONS(DRELK_FFMPEG_POINTER)
#undef DRELK_FFMPEG_POINTER

    // Opened once; null (logged once) when a library or one of its functions is missing.
    static const FfmpegLibrary* Get();
};

}  // namespace Engine
