/*
 * Keeps the tree of nodes: ownership, placement, change notices and the passing of time.
 * Destruction has two stages: MarkDestroyed empties self_, which hides the node from Children and
 * NodeRef, and FreeDestroyed later releases the memory. Until then the entries of children_ stay
 * in place, so AdvanceTree can walk them while nodes are destroyed or moved. Touch and NeedTidying
 * climb to the root to reach the scene.
 */
#include "platform/scene/node.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"

namespace varnholt {
namespace {

double Heading(const QTransform& transform) {
    return qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
}

}  // namespace

double ScaleX(const QTransform& transform) {
    return std::sqrt(transform.m11() * transform.m11() + transform.m12() * transform.m12());
}

double ScaleY(const QTransform& transform) {
    return std::sqrt(transform.m21() * transform.m21() + transform.m22() * transform.m22());
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& node = *children_.emplace_back(std::move(child));
    node.parent_ = this;
    // A child added to a destroyed parent must count as destroyed too, or references to it would
    // outlive the parent's memory.
    if (!self_) node.MarkDestroyed();
    node.Touch();
    // It may bring destroyed nodes along, or leave a hole where it was.
    NeedTidying();
    return node;
}

void Node::Destroy() {
    Touch();
    MarkDestroyed();
    NeedTidying();
}

void Node::NeedTidying() const {
    if (Scene* scene = OwningScene()) scene->untidy_ = true;
}

void Node::MarkDestroyed() {
    for (Node* child : Children()) child->MarkDestroyed();
    self_.reset();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::FreeDestroyed() {
    std::erase_if(children_, [](const auto& child) { return !child || !child->self_; });
    for (const auto& child : children_) child->FreeDestroyed();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> living;
    for (const auto& child : children_) {
        if (child && child->self_) living.push_back(child.get());
    }
    return living;
}

void Node::Reparent(Node& parent) {
    if (&parent == parent_) return;
    // Needs a node that has a parent. World is local times parent, so the new parent's inverse
    // gives the new local: a node at x = 5 under a parent at x = 3 with scale 2 gets x = 1 and
    // scale 0.5.
    const QTransform local = WorldTransform() * parent.WorldTransform().inverted();
    position_ = {local.dx(), local.dy()};
    rotation_ = Heading(local);
    // Heading follows the x axis, so a mirroring has to go into the sign of y.
    scale_ = {ScaleX(local), std::copysign(ScaleY(local), local.determinant())};
    // Moving the pointer out leaves a null entry, which keeps the indices of a walk in progress
    // valid.
    parent.Adopt(std::move(*std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get)));
}

void Node::Translate(QPointF offset) {
    SetPosition(position_ + QTransform{}.rotate(rotation_).map(offset));
}

QTransform Node::LocalTransform() const {
    // Qt puts each further call before the earlier ones: points are scaled, then turned, then
    // moved.
    return QTransform::fromTranslate(position_.x(), position_.y()).rotate(rotation_).scale(scale_.x(), scale_.y());
}

QTransform Node::WorldTransform() const {
    return parent_ ? LocalTransform() * parent_->WorldTransform() : LocalTransform();
}

QPointF Node::WorldPosition() const {
    return parent_ ? parent_->WorldTransform().map(position_) : position_;
}

void Node::SetWorldPosition(QPointF position) {
    SetPosition(parent_ ? parent_->WorldTransform().inverted().map(position) : position);
}

double Node::WorldRotation() const {
    return Heading(WorldTransform());
}

void Node::Touch() {
    changed_ = true;
    if (Scene* scene = OwningScene()) scene->Invalidate();
}

Scene* Node::OwningScene() const {
    return parent_ ? parent_->OwningScene() : scene_;
}

void Node::AdvanceTree(float seconds, unsigned step) {
    // A node that moves to a later parent during a step would otherwise be met twice.
    if (!self_ || !active_ || lastStep_ == step) return;
    // Step numbers must change from one step to the next and not be 0, with which new nodes start.
    lastStep_ = step;
    timeToLive_ -= seconds;
    if (timeToLive_ < 0) return Destroy();
    Advance(seconds);
    // NOLINTNEXTLINE(modernize-loop-convert): an advancing child may add siblings.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]) children_[i]->AdvanceTree(seconds, step);
    }
}

}  // namespace varnholt
