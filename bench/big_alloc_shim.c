/* A preload for the benchmarks: appends to the file BIG_ALLOC_LOG a line "alloc <pid> <bytes>" for every single
 * allocation of at least 1 GiB that a process asks for (whether it is granted or not), "start <pid> <program>"
 * as a process starts and "peak <pid> <kB> <program>" with its peak resident memory when it ends normally (a
 * process killed has a start and no peak). The processes whose program's path holds BIG_ALLOC_SAMPLE also note
 * "hwm <pid> <kB>" every 50 ms from a thread of their own, so that the peak of one that is killed is known too. Build: cc -shared -fPIC -O2 -o
 * big_alloc_shim.so big_alloc_shim.c; run with LD_PRELOAD=.../big_alloc_shim.so BIG_ALLOC_LOG=file. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);
extern void* __mmap(void*, size_t, int, int, int, off_t);

static const size_t BIG = (size_t)1 << 30;

static void Note(const char* line, size_t length)
{
    const char* path = getenv("BIG_ALLOC_LOG");
    if (!path)
        return;
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (write(fd, line, length) < 0)
    {
    }
    close(fd);
}

static void Big(size_t size)
{
    char line[64];
    const int length = snprintf(line, sizeof line, "alloc %d %zu\n", (int)getpid(), size);
    Note(line, (size_t)length);
}

void* malloc(size_t size)
{
    if (size >= BIG)
        Big(size);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    if (size && count >= BIG / size)
        Big(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size)
{
    if (size >= BIG)
        Big(size);
    return __libc_realloc(block, size);
}

void* memalign(size_t alignment, size_t size)
{
    if (size >= BIG)
        Big(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* block = memalign(alignment, size);
    if (!block)
        return 12;
    *out = block;
    return 0;
}

void* mmap(void* address, size_t size, int protection, int flags, int fd, off_t offset)
{
    if (size >= BIG && fd < 0)
        Big(size);
    return __mmap(address, size, protection, flags, fd, offset);
}

static void Program(char* program, size_t size)
{
    const ssize_t named = readlink("/proc/self/exe", program, size - 1);
    program[named > 0 ? named : 0] = '\0';
}

static long HighWater(void)
{
    char status[4096];
    const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t got = read(fd, status, sizeof status - 1);
    close(fd);
    if (got <= 0)
        return -1;
    status[got] = '\0';
    const char* hwm = strstr(status, "VmHWM:");
    return hwm ? strtol(hwm + 6, NULL, 10) : -1;
}

static void* Sample(void* unused)
{
    (void)unused;
    long last = -1;
    for (;;)
    {
        const long hwm = HighWater();
        if (hwm != last)
        {
            char line[64];
            const int length = snprintf(line, sizeof line, "hwm %d %ld\n", (int)getpid(), hwm);
            Note(line, (size_t)length);
            last = hwm;
        }
        const struct timespec pause = {0, 50 * 1000 * 1000};
        nanosleep(&pause, NULL);
    }
    return NULL;
}

__attribute__((constructor)) static void Start(void)
{
    char program[256];
    Program(program, sizeof program);
    char line[300];
    const int length = snprintf(line, sizeof line, "start %d %s\n", (int)getpid(), program);
    Note(line, (size_t)length);
    const char* sampled = getenv("BIG_ALLOC_SAMPLE");
    if (sampled && *sampled && strstr(program, sampled))
    {
        pthread_attr_t small;
        pthread_attr_init(&small);
        pthread_attr_setstacksize(&small, 64 * 1024);
        pthread_t thread;
        if (pthread_create(&thread, &small, Sample, NULL) == 0)
            pthread_detach(thread);
        pthread_attr_destroy(&small);
    }
}

__attribute__((destructor)) static void Peak(void)
{
    const long hwm = HighWater();
    char program[256];
    Program(program, sizeof program);
    if (hwm < 0)
        return;
    char line[400];
    const int length = snprintf(line, sizeof line, "peak %d %ld %s\n", (int)getpid(), hwm, program);
    Note(line, (size_t)length);
}
