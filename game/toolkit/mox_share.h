#pragma once
// Sharing to social networks, mail and the photo album. There is no such
// service on our hosts: every operation does nothing.

#include "engine/scene/node.h"

class MoxShare {
public:
    static void MoxFacebook() {}
    static void MoxTwitter() {}
    static void MoxInstagram() {}
    static void MoxEmail() {}
    static void MoxSaveImageInAlbum() {}
    static void MoxTakePhoto(stage::Node* /*node*/) {}
    static void MoxShareKitDelegate() {}
    static void MoxLogout() {}
};
