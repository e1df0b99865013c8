/*
 * Fills one card record from six kinds of player record, in the same field order each time: id,
 * name, own picture, stock face and signature.
 */
#include "hall/ui/contact/ContactCards.h"

#include "host/Myself.h"

namespace qx::contact {

PlayerCard cardOf(const Myself& me) {
    return {me.GetId(), me.GetNickname(), me.GetCustomFace(), me.GetFaceId(), me.GetSignature()};
}

PlayerCard cardOf(const Contact& contact) {
    return {contact.GetId(), contact.GetNickname(), contact.GetCustomFace(), contact.GetFaceId(),
            contact.GetSignature()};
}

PlayerCard cardOf(const RecommendedUser& user) {
    // A player without a nickname appears under the id, so user 12345 is named "12345".
    const std::string name = user.nick_name.empty() ? std::to_string(user.user_id) : user.nick_name;
    return {user.user_id, name, user.custom_face_id, user.face_id, user.signature};
}

PlayerCard cardOf(const UserSearchResult& user) {
    return {user.userId, user.name, user.customFaceId, user.faceId, user.signature};
}

PlayerCard cardOf(const FriendApplication& application) {
    // An application's own text takes the signature's place on the card.
    return {application.userId, application.name, application.customFaceId, application.faceId, application.verifyText};
}

PlayerCard cardOf(const BoardMessage& message) {
    return {message.senderId, message.name, message.customFaceId, message.faceId, message.Signature};
}

}  // namespace qx::contact
