// An allocator for the big tables that play looks up at random places every
// step (the grids of a large map). Blocks of a few megabytes and more are
// placed on 2 MB boundaries and offered to the kernel for huge pages, so a
// lookup needs one address translation that is likely cached instead of a
// page walk of its own; smaller blocks come from the ordinary heap.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace large_pages_detail {
inline constexpr std::size_t kHugePage = std::size_t(2) << 20;
}

template <typename T>
struct LargePageAllocator {
    using value_type = T;

    LargePageAllocator() = default;
    template <typename U>
    LargePageAllocator(const LargePageAllocator<U>&)
    {
    }

    T* allocate(std::size_t n)
    {
        using large_pages_detail::kHugePage;
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kHugePage)
            return static_cast<T*>(::operator new(bytes));
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* p = std::aligned_alloc(kHugePage, rounded);
        if (!p)
            throw std::bad_alloc();
        // Only advice: without huge pages the block works all the same.
        madvise(p, rounded, MADV_HUGEPAGE);
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t n)
    {
        if (n * sizeof(T) < large_pages_detail::kHugePage)
            ::operator delete(p);
        else
            std::free(p);
    }

    template <typename U>
    bool operator==(const LargePageAllocator<U>&) const
    {
        return true;
    }
};
