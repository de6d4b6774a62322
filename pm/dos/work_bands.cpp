#include "pm/dos/work_bands.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr unsigned mostBands = 4;  // beyond this the memory, not the cores, sets the pace

// Helper threads kept from the first job that wants them: starting three threads costs about
// as much as decoding a megabyte. One job at a time; they wait between jobs and end with the
// process, so the pool is never taken down.
class TWorkerPool {
public:
    static TWorkerPool& Instance() {
        static TWorkerPool* const pool = new TWorkerPool;
        return *pool;
    }

    // Runs run(band) for every band in [0, bands), on the calling thread and the helpers;
    // false, with nothing run, while another thread's job has them.
    bool Run(std::int32_t bands, const std::function<void(std::int32_t)>& run) {
        std::unique_lock<std::mutex> own(use, std::try_to_lock);
        if (!own.owns_lock()) return false;
        std::unique_lock<std::mutex> lock(state);
        job = &run;
        bandCount = bands;
        nextBand = 0;
        doneBands = 0;
        ++generation;
        AddHelpers(static_cast<std::size_t>(bands - 1));
        lock.unlock();
        wake.notify_all();
        TakeBands();
        lock.lock();
        finished.wait(lock, [this] { return doneBands == bandCount; });
        job = nullptr;
        return true;
    }

private:
    TWorkerPool() = default;

    // More helpers while fewer than wanted, as many as the system gives; with state held.
    void AddHelpers(std::size_t wanted) {
        while (helpers < wanted) {
            try {
                std::thread(&TWorkerPool::Help, this, generation - 1).detach();
            } catch (const std::system_error&) {
                return;  // the bands left over run on the calling thread
            }
            ++helpers;
        }
    }

    void Help(std::uint64_t seen) {
        std::unique_lock<std::mutex> lock(state);
        for (;;) {
            wake.wait(lock, [&] { return generation != seen; });
            seen = generation;
            lock.unlock();
            TakeBands();
            lock.lock();
        }
    }

    // Runs bands of the current job until none is left.
    void TakeBands() {
        std::unique_lock<std::mutex> lock(state);
        while (job != nullptr && nextBand < bandCount) {
            const std::int32_t band = nextBand++;
            const std::function<void(std::int32_t)>& run = *job;
            lock.unlock();
            run(band);
            lock.lock();
            if (++doneBands == bandCount) finished.notify_all();
        }
    }

    std::mutex use;    // held by the thread whose job runs
    std::mutex state;  // guards everything below
    std::condition_variable wake, finished;
    const std::function<void(std::int32_t)>* job = nullptr;
    std::int32_t bandCount = 0;
    std::int32_t nextBand = 0;
    std::int32_t doneBands = 0;
    std::uint64_t generation = 0;
    std::size_t helpers = 0;
};

// The bands on threads started for this job alone: for a caller that finds the pool busy.
void RunOnNewThreads(std::int32_t bands, const std::function<void(std::int32_t)>& run) {
    std::vector<std::jthread> threads;
    threads.reserve(static_cast<std::size_t>(bands));
    for (std::int32_t band = 1; band < bands; ++band) {
        try {
            threads.emplace_back(run, band);
        } catch (const std::system_error&) {
            run(band);  // no thread to be had
        }
    }
    run(0);
}

// The cores this process may run on: fewer than the machine has under taskset or a cpuset.
unsigned UsableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

}  // namespace

std::int32_t BandCount(std::size_t amount, std::size_t perBand) {
    static const unsigned usable = UsableCores();
    const std::size_t cores = std::max(1u, std::min(usable, mostBands));
    return static_cast<std::int32_t>(std::min(cores, amount / std::max<std::size_t>(perBand, 1) + 1));
}

void ForBands(std::int64_t items, std::int32_t bands,
              const std::function<void(std::int32_t band, std::int64_t from, std::int64_t until)>& work) {
    bands = static_cast<std::int32_t>(std::clamp<std::int64_t>(bands, 1, std::max<std::int64_t>(items, 1)));
    const auto start = [&](std::int32_t band) { return items * band / bands; };
    // A band's own bands (work that splits again) get threads of their own: the pool is busy.
    static thread_local bool inBand = false;
    const std::function<void(std::int32_t)> run = [&](std::int32_t band) {
        const bool outer = std::exchange(inBand, true);
        work(band, start(band), start(band + 1));
        inBand = outer;
    };
    if (bands == 1) return run(0);
    if (inBand || !TWorkerPool::Instance().Run(bands, run)) RunOnNewThreads(bands, run);
}
