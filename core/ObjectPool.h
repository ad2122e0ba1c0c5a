/*
 * Lends out objects made by a factory and takes them back for reuse. Renting scans for an idle
 * object and creates one when none is free; giving back resets the object and may then shrink the
 * pool. Three containers describe the same set and must change together: the entries by key, the
 * keys by object address, and the key list that holds creation order. Initialize has to come
 * first, because creation fails without a factory.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Delegate.h"
#include "core/IDisposable.h"
#include "core/IPooledObjSupporter.h"
#include "core/QuickList.h"
#include "engine/core/Log.h"

using CallBackObjPool = Delegate<void()>;

// A bounded set of reusable objects of one type, each known by an integer key.
// Objects are made on demand up to the maximum, rented in creation order, reset
// on give-back, and destroyed again (idle ones, oldest first) when few are in use.
//
// While destruction is deferred (SetDeferDestroy(true)), destroyed objects are
// kept alive until FlushRetired(), so that code still running on an object that
// a shrink removed (a timer inside its own callback) never touches freed memory.
template <class T>
class ObjectPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    bool Initialize(Factory factory, const std::string& typeName, int minNum, int maxNum) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        factory_ = std::move(factory);
        typeName_ = typeName;
        minObjCount_ = std::max(minNum, 1);
        maxObjCount_ = std::max(maxNum, 2);
        // With fewer objects in use than this, the pool may shrink. For a minimum of 10 and a
        // maximum of 40 it is (1 - 0.25) * 10 = 7.5, cut to 7. The smallest setting, 1 and 2,
        // gives 0.5, cut to 0, so such a pool does not shrink.
        shrinkPoint_ =
            static_cast<int>((1.0 - static_cast<double>(minObjCount_) / maxObjCount_) * minObjCount_);
        return true;
    }

    // Makes the minimum number of objects in advance.
    void InstanceObjects() {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        for (int i = CurObjCount(); i < minObjCount_; ++i) {
            if (CreateOneObject() < 0) break;
        }
    }

    // The pool keeps ownership of the returned pointer; the renter hands it back with
    // GiveBackObject. The result is null when all objects are in use at the maximum, or when the
    // factory fails.
    T* RentObject() {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        for (int i = 0; i < keyList_.Count(); ++i) {
            int key = keyList_[i];
            auto& entry = objects_.at(key);
            if (entry.idle) {
                entry.idle = false;
                return entry.object.get();
            }
        }
        if (keyList_.Count() < maxObjCount_) {
            int key = CreateOneObject();
            if (key >= 0) {
                auto& entry = objects_.at(key);
                // CreateOneObject stores new objects as idle, so this one is marked as taken
                // before it leaves.
                entry.idle = false;
                return entry.object.get();
            }
        }
        return nullptr;
    }

    void GiveBackObject(int key) {
        if (objects_.find(key) == objects_.end()) return;
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = objects_.find(key);
        if (it == objects_.end()) return;
        // Marked idle before the shrink test, so this object already counts as free there and may
        // itself be destroyed by Shrink. A caller must not touch it after giving it back.
        it->second.idle = true;
        // Decided at compile time: a type without the IPooledObjSupporter base needs no Reset
        // method and comes back in the state the renter left it.
        if constexpr (std::is_base_of_v<IPooledObjSupporter, T>) {
            it->second.object->Reset();
        }
        if (CanShrink()) Shrink();
    }

    void GiveBackObject(const T* object) {
        int key = KeyOf(object);
        if (key >= 0) GiveBackObject(key);
    }

    // The key of a pooled object, or -1 when the object is not in the pool.
    int KeyOf(const T* object) const {
        auto it = keys_.find(object);
        return it == keys_.end() ? -1 : it->second;
    }

    // Destroys every object, last created first.
    void Dispose() {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // DestroyObject leaves the entry and the list slot in place, so the indexes stay valid
        // during the loop and the containers are emptied afterwards. The key counter is not set
        // back, so keys from before are not given out again.
        for (int i = keyList_.Count() - 1; i >= 0; --i) {
            DestroyObject(keyList_[i]);
        }
        objects_.clear();
        keys_.clear();
        keyList_.Clear();
    }

    int MinObjCount() const { return minObjCount_; }
    int MaxObjCount() const { return maxObjCount_; }
    int ShrinkPoint() const { return shrinkPoint_; }
    int CurObjCount() const { return keyList_.Count(); }
    int IdleObjCount() const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        int idle = 0;
        for (const auto& [key, entry] : objects_) idle += entry.idle ? 1 : 0;
        return idle;
    }

    // An unknown key gives false here without a log line, unlike isIdle.
    bool CheckObjectStatus(int key) const {
        auto it = objects_.find(key);
        return it != objects_.end() && it->second.idle;
    }

    bool isInPool(int key) const {
        for (int i = 0; i < keyList_.Count(); ++i) {
            if (keyList_[i] == key) return true;
        }
        return false;
    }

    bool isIdle(int key) const {
        auto it = objects_.find(key);
        if (it == objects_.end()) {
            engine::Log::Error(
                "Found Object not in pool when you want to check this object is idle in pool >_<");
            return false;
        }
        return it->second.idle;
    }

    void SeeEveryNode() const {
        for (int i = 0; i < keyList_.Count(); ++i) {
            const auto& entry = objects_.at(keyList_[i]);
            engine::Log::Info(typeName_ + " key=" + std::to_string(keyList_[i]) +
                              (entry.idle ? " idle" : " in use"));
        }
    }

    std::string PrintPoolStatus() const {
        return "Object Type:" + typeName_ + " -> (Current:" + std::to_string(CurObjCount()) +
               "/Idle:" + std::to_string(IdleObjCount()) + "/Max:" + std::to_string(maxObjCount_) + ")";
    }

    void AddPoolShrinked(const CallBackObjPool& cb) { AddHandler(poolShrinked_, cb); }
    void RemovePoolShrinked(const CallBackObjPool& cb) { RemoveHandler(poolShrinked_, cb); }
    void AddMemoryUseOut(const CallBackObjPool& cb) { AddHandler(memoryUseOut_, cb); }
    void RemoveMemoryUseOut(const CallBackObjPool& cb) { RemoveHandler(memoryUseOut_, cb); }

    // While on, destroyed objects are parked until FlushRetired().
    void SetDeferDestroy(bool defer) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        deferDestroy_ = defer;
        // FlushRetired takes the same mutex again, which works because it is recursive.
        if (!defer) FlushRetired();
    }
    void FlushRetired() {
        // The parked objects are swapped into a local list that outlives the inner block. In a
        // direct call their destructors therefore run after the lock is released; through
        // SetDeferDestroy the caller's lock is still held.
        std::vector<std::unique_ptr<T>> gone;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            gone.swap(retired_);
        }
    }
    int RetiredCount() const { return static_cast<int>(retired_.size()); }

private:
    struct Entry {
        std::unique_ptr<T> object;
        bool idle = true;
    };

    // Returns the new key, or -1 when the factory is missing, throws a std::exception or makes
    // nothing.
    int CreateOneObject() {
        std::unique_ptr<T> object;
        try {
            if (!factory_) throw std::runtime_error("no factory");
            object = factory_();
            if (object == nullptr) throw std::runtime_error("factory made nothing");
        } catch (const std::exception& e) {
            engine::Log::Error("ObjectPool " + typeName_ + " used out!!!!!" + e.what());
            // A failure is taken as the pool's real limit. If the maximum was 40 and the factory
            // fails with 12 objects alive, the maximum becomes 12, and a later rent with all 12 in
            // use returns null without trying the factory again. The minimum is lowered too where
            // needed, so that it does not exceed the maximum.
            maxObjCount_ = CurObjCount();
            if (minObjCount_ > maxObjCount_) minObjCount_ = maxObjCount_;
            Raise(memoryUseOut_);
            return -1;
        }
        int key = nextKey_++;
        // The address is recorded before the move below, which leaves the local pointer null.
        keys_[object.get()] = key;
        objects_[key] = Entry{std::move(object), true};
        keyList_.Add(key);
        return key;
    }

    // Both conditions must hold: few objects in use, and a pool grown past the midpoint between
    // minimum and maximum. With 10 and 40 that means fewer than 7 in use and more than 10 + 15 =
    // 25 objects, so 26 objects with 6 in use qualify.
    bool CanShrink() const {
        int inUse = 0;
        for (const auto& [key, entry] : objects_) inUse += entry.idle ? 0 : 1;
        return inUse < shrinkPoint_ && CurObjCount() > minObjCount_ + (maxObjCount_ - minObjCount_) / 2;
    }

    // Removes idle objects from the front of the creation order until the minimum is reached or
    // none is idle. From 26 objects with 6 in use and a minimum of 10, it destroys 16 and leaves 4
    // idle ones.
    void Shrink() {
        while (CurObjCount() > minObjCount_) {
            int victim = -1;
            for (int i = 0; i < keyList_.Count(); ++i) {
                if (objects_.at(keyList_[i]).idle) {
                    victim = keyList_[i];
                    break;
                }
            }
            if (victim < 0) break;
            // This must come before the erase, since it finds the object through its entry.
            DestroyObject(victim);
            objects_.erase(victim);
            keyList_.Remove(victim);
        }
        Raise(poolShrinked_);
    }

    void DestroyObject(int key) {
        auto it = objects_.find(key);
        if (it == objects_.end() || it->second.object == nullptr) return;
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            it->second.object->Dispose();
        }
        // The address is the lookup key, so it has to be erased while the entry still holds the
        // object.
        keys_.erase(it->second.object.get());
        if (deferDestroy_) {
            retired_.push_back(std::move(it->second.object));
        } else {
            it->second.object.reset();
        }
    }

    static void AddHandler(std::vector<CallBackObjPool>& list, const CallBackObjPool& cb) {
        if (cb) list.push_back(cb);
    }
    static void RemoveHandler(std::vector<CallBackObjPool>& list, const CallBackObjPool& cb) {
        // Removes the first equal handler only; one added twice must be removed twice.
        auto it = std::find(list.begin(), list.end(), cb);
        if (it != list.end()) list.erase(it);
    }
    static void Raise(const std::vector<CallBackObjPool>& list) {
        // Handlers run from a copy, so one may add or remove handlers, itself included, without
        // upsetting the loop. Such changes count from the next raise.
        auto copy = list;
        for (const auto& cb : copy) cb();
    }

    Factory factory_;
    std::string typeName_;
    int minObjCount_ = 1;
    int maxObjCount_ = 2;
    int shrinkPoint_ = 0;
    // Starts at 1 and only goes up, which leaves -1 free to mean no key.
    int nextKey_ = 1;
    std::unordered_map<int, Entry> objects_;
    std::unordered_map<const T*, int> keys_;
    // The hash maps keep no order, so renting and shrinking walk this list instead.
    QuickList<int> keyList_;
    std::vector<CallBackObjPool> poolShrinked_;
    std::vector<CallBackObjPool> memoryUseOut_;
    bool deferDestroy_ = false;
    std::vector<std::unique_ptr<T>> retired_;
    // Recursive because handlers, Reset and Dispose run under the lock and may call the pool again
    // on the same thread.
    mutable std::recursive_mutex mutex_;
};
