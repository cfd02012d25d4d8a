#include "session/visit.h"

namespace quelmarin::session {

Visit::Visit(stage::Stage& stage, const platform::Ports& ports, global& record, Navigator& navigator)
    : sfs_global(record), ports(ports), stage(stage), clock(stage.clock()), root(stage.root().add("screen")),
      tweens(clock), delayed(clock), sounds(clock, ports.sound), requests(clock, ports.http),
      navigator_(navigator)
{
    // Far beyond the stage, so that a release outside the window still ends a hold.
    constexpr double reach = 1e6;
    root.set_hit_area(stage::centred(reach, reach));
    stage.set_focus(nullptr);
}

Visit::~Visit()
{
    stage.root().remove(root);
}

} // namespace quelmarin::session
