// Stands for libcurl where it cannot be had: a library of its file name without any of its functions, found
// first on the library path of a run that names this folder.
extern "C" int vellumo_no_http_library()
{
    return 0;
}
