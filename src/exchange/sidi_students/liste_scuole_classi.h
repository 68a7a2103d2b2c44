#pragma once

// The school and class entries of the student windows, and the lookups of schools, classes and
// courses behind them. Both student exchange windows take the school code, the course year, the
// section, the course code and the class code out of these entries.
//
// School entry: fs_user_id + " - " + fs_user_tipo + " - " + fs_user_nome; its first four
// characters are the school code.
// Class entry: course year (one digit) + section + " + " + course code (four characters) + " - " +
// course description + " & " + class code.

#include <QString>
#include <QStringList>

namespace platform {
class Ambiente;
}

namespace exchange::sidi_students {

QString Voce_Scuola(const QString& id, const QString& tipo, const QString& nome);
// The school code of a school entry: its first four characters.
QString Codice_Scuola_Da_Voce(const QString& voce);

QString Voce_Classe(const QString& annoCorso, const QString& sezione, const QString& corso,
                    const QString& descrizioneCorso, const QString& classe);

// A class entry taken apart by position. An entry without "+" or "&" gives empty parts for what it
// lacks; the empty entry gives all parts empty.
struct Parti_Classe {
  QString annoCorso;   // the first character
  QString sezione;     // from the second character up to two before the first "+", trimmed
  QString classe;      // course year and section: the characters before the first "+", trimmed
  QString corso;       // the four characters that start two after the first "+"
  QString idClasse;    // everything from two after the first "&", trimmed
};
Parti_Classe Parti_Voce_Classe(const QString& voce);

// The schools of the institute ordered by code, and the entry whose code is `scuolaSelezionata`
// (-1 when none). A failed read shows the procedure's error ("Leggi_Scuole_Istituto") and gives
// what was read.
struct Scuole_Istituto {
  QStringList voci;
  int selezionata = -1;
};
Scuole_Istituto Leggi_Scuole_Istituto(platform::Ambiente& ambiente, const QString& scuolaSelezionata);

// The class entries of a school and school year (`anno` the first year, as in fs_classi_as) in
// course-year order, followed by the empty entry. No class: the message "Per l'anno scolastico " +
// anno + "/" + anno2 + " non esistono classi associate alla Scuola " + school (critical icon) and
// the empty entry alone. A course that cannot be read shows the error of "Leggi_Id_Corso" and
// leaves its description empty; so does a course that is missing, unless `corsoMancanteMuto`, which
// leaves its description empty without a word.
QStringList Leggi_Classi_Scuola(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                                const QString& anno2, bool corsoMancanteMuto = false);

// One value of a school row into `testo` by kind: 1 type - name - testo - " - Cod.Mec.:" + code;
// 2 municipality; 3 order; 4 the whole ministerial code (fs_user_cod_mec followed by
// fs_user_cod_mecd). A missing school, or a value that is not there, shows the error of
// "Leggi_Id_Scuola_Istituto", leaves `testo` as it was and gives false.
bool Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& scuola, int tipo, QString& testo);

// The entry whose first four characters are `scuola`, or "".
QString Cerca_Scuola_Su_Lista(const QStringList& voci, const QString& scuola);

}  // namespace exchange::sidi_students
