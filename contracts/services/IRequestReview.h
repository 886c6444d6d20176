#pragma once
// Asks the store for a review.

namespace Service {

class IRequestReview {
public:
    virtual ~IRequestReview() = default;

    virtual void RequestReview() = 0;
};

}  // namespace Service
