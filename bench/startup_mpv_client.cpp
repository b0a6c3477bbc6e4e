// The reference of the start-up probe for the first sound: a bare libmpv
// client, linked to libmpv at build time, that plays the clip named by its
// first argument through the audio output named by the second (libmpv's
// default when absent) and stays until it is ended.
#include <mpv/client.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_mpv_client CLIP [AUDIO_OUTPUT]\n");
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* mpv = mpv_create();
    if (mpv == nullptr)
        return 1;
    mpv_set_option_string(mpv, "config", "no");
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "idle", "yes");
    if (argc > 2)
        mpv_set_option_string(mpv, "ao", argv[2]);
    if (mpv_initialize(mpv) < 0)
        return 1;
    const char* command[] = {"loadfile", argv[1], nullptr};
    mpv_command(mpv, command);
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv, -1);
        if (event->event_id == MPV_EVENT_SHUTDOWN)
            break;
    }
    mpv_terminate_destroy(mpv);
    return 0;
}
