/*
 * Decodes a video's sound track in one go and wraps it as a WAV in memory, which
 * AudioClip::FromBytes turns into a clip. Packets go through the decoder, its frames through the
 * resampler, and the samples gather in one vector. At the end of the file the decoder has to be
 * emptied before the resampler, since its last frames still pass through it.
 */
#include "engine/video/VideoSound.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/video/FfmpegLibrary.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace Engine {

namespace {

// Owns the FFmpeg objects of one Decode call, so each early return there frees what was opened so
// far; members still null are accepted by the free functions.
struct Demux {
    const FfmpegLibrary* av = FfmpegLibrary::Get();
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Demux() {
        if (!av) return;
        av->swr_free(&resampler);
        av->av_frame_free(&frame);
        av->av_packet_free(&packet);
        av->avcodec_free_context(&codec);
        av->avformat_close_input(&format);
    }
};

// Lowest byte first, as WAV requires: 258 becomes 2, 1, 0, 0.
void PutU32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

std::vector<uint8_t> Wav(const std::vector<int16_t>& pcm, int rate, int channels) {
    std::vector<uint8_t> b;
    const uint32_t data = uint32_t(pcm.size() * 2);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 before the
    // samples.
    b.reserve(44 + data);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes of the file, hence 36 and not 44.
    PutU32(b, 36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(b, 16);
    PutU16(b, 1);
    PutU16(b, uint16_t(channels));
    PutU32(b, uint32_t(rate));
    // Bytes per second: 48000 Hz in stereo gives 192000. The next field is the bytes per sample
    // frame, 4 in that case.
    PutU32(b, uint32_t(rate * channels * 2));
    PutU16(b, uint16_t(channels * 2));
    PutU16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutU32(b, data);
    const auto* p = reinterpret_cast<const uint8_t*>(pcm.data());
    b.insert(b.end(), p, p + data);
    return b;
}

std::shared_ptr<AudioClip> Failed(std::string* error, const std::string& why) {
    if (error) *error = why;
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> VideoSound::Decode(const std::string& path, std::string* error) {
    Demux d;
    const FfmpegLibrary* av = d.av;
    if (!av) return Failed(error, "the video libraries are not there");
    if (av->avformat_open_input(&d.format, path.c_str(), nullptr, nullptr) < 0)
        return Failed(error, "cannot open " + path);
    if (av->avformat_find_stream_info(d.format, nullptr) < 0) return Failed(error, "no streams in " + path);
    const AVCodec* decoder = nullptr;
    const int stream = av->av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    // `error` stays untouched, which is how the caller tells silence from failure.
    if (stream == AVERROR_STREAM_NOT_FOUND) return nullptr;  // a silent video
    if (stream < 0 || !decoder) return Failed(error, "no decoder for the sound of " + path);
    d.codec = av->avcodec_alloc_context3(decoder);
    if (!d.codec || av->avcodec_parameters_to_context(d.codec, d.format->streams[stream]->codecpar) < 0 ||
        av->avcodec_open2(d.codec, decoder, nullptr) < 0)
        return Failed(error, "the sound of " + path + " does not open");
    const int rate = d.codec->sample_rate;
    // Tracks with more than two channels are mixed down to stereo by the resampler, so six become
    // two.
    const int channels = d.codec->ch_layout.nb_channels >= 2 ? 2 : 1;
    // Tests the track's own channel count, since the line above turns 0 into 1.
    if (rate <= 0 || d.codec->ch_layout.nb_channels <= 0)
        return Failed(error, "the sound of " + path + " has no sample rate");
    AVChannelLayout outLayout;
    av->av_channel_layout_default(&outLayout, channels);
    // The rate is the same on both sides; only the sample format and the channels change.
    if (av->swr_alloc_set_opts2(&d.resampler, &outLayout, AV_SAMPLE_FMT_S16, rate, &d.codec->ch_layout,
                                d.codec->sample_fmt, rate, 0, nullptr) < 0 ||
        av->swr_init(d.resampler) < 0)
        return Failed(error, "the sound of " + path + " cannot be converted");
    d.frame = av->av_frame_alloc();
    d.packet = av->av_packet_alloc();
    if (!d.frame || !d.packet) return Failed(error, "out of memory");

    std::vector<int16_t> pcm;
    // Grows the vector by the most the resampler could return, lets it write there, then cuts back
    // to what came. Counts are per channel, so 1024 stereo samples take 2048 entries.
    auto convert = [&](const uint8_t** in, int count) {
        const int room = av->swr_get_out_samples(d.resampler, count);
        if (room <= 0) return;
        const size_t at = pcm.size();
        pcm.resize(at + size_t(room) * channels);
        // One pointer is enough because this output format interleaves its channels.
        uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pcm.data() + at)};
        const int got = av->swr_convert(d.resampler, out, room, in, count);
        pcm.resize(at + size_t(got > 0 ? got : 0) * channels);
    };
    auto drain = [&]() {
        while (av->avcodec_receive_frame(d.codec, d.frame) == 0) {
            // Unlike `data`, extended_data reaches every plane when a planar frame has more than
            // eight channels.
            convert(const_cast<const uint8_t**>(d.frame->extended_data), d.frame->nb_samples);
            av->av_frame_unref(d.frame);
        }
    };
    while (av->av_read_frame(d.format, d.packet) >= 0) {
        if (d.packet->stream_index == stream && av->avcodec_send_packet(d.codec, d.packet) == 0) drain();
        av->av_packet_unref(d.packet);
    }
    // The null packet makes the decoder release its delayed frames.
    av->avcodec_send_packet(d.codec, nullptr);
    drain();
    convert(nullptr, 0);  // what the resampler still holds
    if (pcm.empty()) return Failed(error, "the sound of " + path + " holds no samples");
    return AudioClip::FromBytes(std::filesystem::path(path).filename().string(), Wav(pcm, rate, channels),
                                error);
}

}  // namespace Engine
