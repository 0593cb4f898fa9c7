/*
 * Gives each kind of character or vehicle its own pool type that differs from the others only in
 * constructor arguments. A leaf class hands its template path, and for the bird a scale, to the
 * shared base, which writes them into the fields that the GoCache methods read later. Constructing
 * a pool only stores these settings; taking, reusing and freeing copies is left to GoCache.
 */
#pragma once
// The pools of the ambient crowd, the vehicles and the bird: copies go into the "角色" folder.

#include <string>
#include <utility>

#include "data/resources/GoCache.h"

namespace Zeph {

class GoCacheCharacter : public GoCache {
protected:
    // The fields are assigned in the body because a constructor's initialiser list cannot name
    // members inherited from GoCache. Being protected, it can only run as part of a derived pool.
    // A uniformScale of 1 leaves copies at the template's own scale.
    explicit GoCacheCharacter(std::string templatePath, float uniformScale = 1) {
        path = std::move(templatePath);
        folder = ECacheFolder::角色;
        scale = uniformScale;
    }
};

class GoCacheStudentBoy1 final : public GoCacheCharacter {
public:
    // Each doubled backslash in the literal is one separator in the stored path.
    GoCacheStudentBoy1() : GoCacheCharacter("Templates\\Characters\\NPC\\男学生1.template") {}
};
class GoCacheStudentBoy2 final : public GoCacheCharacter {
public:
    GoCacheStudentBoy2() : GoCacheCharacter("Templates\\Characters\\NPC\\男学生2.template") {}
};
class GoCacheStudentBoy3 final : public GoCacheCharacter {
public:
    GoCacheStudentBoy3() : GoCacheCharacter("Templates\\Characters\\NPC\\男学生3.template") {}
};
class GoCacheStudentGirl1 final : public GoCacheCharacter {
public:
    GoCacheStudentGirl1() : GoCacheCharacter("Templates\\Characters\\NPC\\女学生1.template") {}
};
class GoCacheStudentGirl2 final : public GoCacheCharacter {
public:
    GoCacheStudentGirl2() : GoCacheCharacter("Templates\\Characters\\NPC\\女学生2.template") {}
};
class GoCacheStudentGirl3 final : public GoCacheCharacter {
public:
    GoCacheStudentGirl3() : GoCacheCharacter("Templates\\Characters\\NPC\\女学生3.template") {}
};
class GoCacheUncle final : public GoCacheCharacter {
public:
    GoCacheUncle() : GoCacheCharacter("Templates\\Characters\\NPC\\大叔.template") {}
};
class GoCacheAunt final : public GoCacheCharacter {
public:
    GoCacheAunt() : GoCacheCharacter("Templates\\Characters\\NPC\\大妈.template") {}
};
class GoCacheOldMan final : public GoCacheCharacter {
public:
    GoCacheOldMan() : GoCacheCharacter("Templates\\Characters\\NPC\\老头.template") {}
};
class GoCacheOldWoman final : public GoCacheCharacter {
public:
    GoCacheOldWoman() : GoCacheCharacter("Templates\\Characters\\NPC\\老太.template") {}
};
class GoCacheBus final : public GoCacheCharacter {
public:
    GoCacheBus() : GoCacheCharacter("Templates\\Characters\\Vehicle\\公交车.template") {}
};
class GoCacheMotocycle final : public GoCacheCharacter {
public:
    GoCacheMotocycle() : GoCacheCharacter("Templates\\Characters\\Vehicle\\摩的.template") {}
};
class GoCacheCar final : public GoCacheCharacter {
public:
    GoCacheCar() : GoCacheCharacter("Templates\\Characters\\Vehicle\\轿车.template") {}
};
class GoCacheTruck final : public GoCacheCharacter {
public:
    GoCacheTruck() : GoCacheCharacter("Templates\\Characters\\Vehicle\\货车.template") {}
};
class GoCacheBird final : public GoCacheCharacter {
public:
    // 0.2 differs from 1, so SetParam's rule gives the copies the pool's scale instead of the
    // template's; the 15 pools' other members pass no scale and stay at 1.
    GoCacheBird() : GoCacheCharacter("Templates\\Characters\\NPC\\鸟.template", 0.2f) {}
};

}  // namespace Zeph
