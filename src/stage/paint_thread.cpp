#include "stage/paint_thread.h"

#include <QSemaphore>
#include <QThreadPool>

namespace quelmarin::stage {

void run_on_paint_thread(const std::function<void()>& work)
{
    // Always the same thread, because each one loads the fonts for itself.
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(-1);

    QSemaphore done;
    pool.start([&] {
        work();
        done.release();
    });
    done.acquire();
}

} // namespace quelmarin::stage
