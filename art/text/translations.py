"""The translated words: each English key with an array of strings indexed by language id."""

import plistlib

from art.kit.catalogue import asset

LANGUAGE_COUNT = 55
KEYS = ("Loading", "Necklace", "Spa", "Shoes", "Makeup", "Camera", "Dressup")

# Short, because all but the first must fit a board of the hub.
WORDS = {
    2: ("جارٍ التحميل", "قلادة", "سبا", "أحذية", "مكياج", "كاميرا", "ملابس"),
    10: ("Wird geladen", "Halskette", "Spa", "Schuhe", "Schminken", "Kamera", "Anziehen"),
    13: ("Loading", "Necklace", "Spa", "Shoes", "Makeup", "Camera", "Dress-up"),
    15: ("Cargando", "Collar", "Spa", "Zapatos", "Maquillaje", "Cámara", "Vestidos"),
    19: ("Chargement", "Collier", "Spa", "Chaussures", "Maquillage", "Photo", "Habillage"),
    21: ("लोड हो रहा है", "हार", "स्पा", "जूते", "मेकअप", "कैमरा", "ड्रेस-अप"),
    26: ("よみこみちゅう", "ネックレス", "スパ", "くつ", "メイク", "カメラ", "きせかえ"),
    29: ("로딩 중", "목걸이", "스파", "구두", "메이크업", "카메라", "옷 입히기"),
    34: ("Laden", "Ketting", "Spa", "Schoenen", "Make-up", "Camera", "Aankleden"),
    41: ("Загрузка", "Ожерелье", "Спа", "Туфли", "Макияж", "Камера", "Наряды"),
    54: ("加载中", "项链", "水疗", "鞋子", "化妆", "相机", "换装"),
}


@asset("MultiLanguage.plist")
def translations():
    return plistlib.dumps({key: [WORDS[language][column] if language in WORDS else ""
                                 for language in range(LANGUAGE_COUNT)]
                           for column, key in enumerate(KEYS)})
