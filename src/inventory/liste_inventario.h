#pragma once

// The list readers that the inventory windows share: the schools of the institute, the ten
// inventories of a school's year with its revaluation dates, its categories and locations, and the
// one-row lookups of a school's heading text and of an article. Each reads through the window's
// connection and shows its own errors, as the windows' list fills do.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <optional>

namespace platform {
class Ambiente;
}

namespace inventory {

// The wording of the inventory windows' list fills and report procedures for a failure they go on
// after: "Si è verificato un errore nella Sub " + name + ". L'elaboraz.ne riprende dal campo
// successivo:", a line break, the number, "-" and the description (critical icon); without
// `spazio`, no blank after the point (".L'elaboraz.ne ...").
void Mostra_Errore_Ripresa(platform::Ambiente& ambiente, const QString& nomeSub, const std::exception& e,
                           bool spazio = true);

// The school entries of tb_usr_user in code order ("code - kind - name - mech. code"), without the
// empty entry the lists add at their end, and the position of the selected school
// (`Scuola_Selezionata`; 0 when no row has it). Sets `Cod_Fis_Scuola` and `Cod_Mec_Scuola` from the
// first row while they are empty. A failure is shown naming "Leggi_Scuole_Istituto"; the entries
// read so far are kept.
struct Lista_Scuole {
  QStringList voci;
  int scelta = 0;
};
Lista_Scuole Leggi_Scuole_Istituto(platform::Ambiente& ambiente);

// The parameter row of a school and year: the ten inventory entries "01 - " + name ... "10 - " +
// name, the code of the current inventory and the two revaluation dates as stored (Null kept).
struct Parametri_Inventario {
  QStringList voci;
  QString quale;
  bool qualeNullo = true;
  QVariant rivData;
  QVariant rivDataLm;
};
// Nothing when the school has no row for the year, or when the read fails (shown naming
// "Leggi_Lista_Inventari").
std::optional<Parametri_Inventario> Leggi_Lista_Inventari(platform::Ambiente& ambiente, const QString& scuola,
                                                          const QString& anno);

// The category entries "id-description" of the school's inventory categories (kind "I", flag "S"),
// without the empty first entry. A failure is shown naming "Leggi_Lista_Categorie".
QStringList Leggi_Lista_Categorie(platform::Ambiente& ambiente, const QString& scuola);

// A location entry: "description-" and the id right-aligned in three characters, and the id itself.
struct Voce_Ubicazione {
  QString testo;
  int id = 0;
};
// The school's locations with an id, in id order; with `filtroLuogo` not empty only those whose
// place is that text (any case). A failure is shown naming "Leggi_Lista_Ubicazioni".
QList<Voce_Ubicazione> Leggi_Lista_Ubicazioni(platform::Ambiente& ambiente, const QString& scuola,
                                              const QString& filtroLuogo = QString());

// The heading text of school `id`: kind, " - ", name, " - ", what `Descr` held, " - Cod.Mec.:", code.
// Read through the run's lookup memory; a failure is shown and leaves `Descr` as it was.
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& id, QString& Descr);

// Article `Id_Num` of school `scuola`: `Tp` 0 or 1 gives its category code, 2 its description, any
// other kind nothing. `Salta` 1 (and `Cat_Id` unchanged) when the article is missing, else 0.
void Leggi_Id_Articolo_Su_Origine(platform::Ambiente& ambiente, const QString& scuola, int Tp, int& Salta,
                                  long Id_Num, QString& Cat_Id);
// The same article's category code and, where `Descrizione` is given, its description, from one
// look-up: as Tp 1 and then Tp 2 above, the description set only when the article is found.
void Leggi_Articolo_Su_Origine(platform::Ambiente& ambiente, const QString& scuola, long Id_Num, int& Salta,
                               QString& Categoria, QString* Descrizione);

}  // namespace inventory
