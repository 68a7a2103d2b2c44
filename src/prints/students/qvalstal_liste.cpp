// The lists of the student report window: schools, classes, courses, time fractions, consent levels,
// and the hour multiplier of a school.

#include "platform/ambiente/ambiente.h"
#include "prints/students/qvalstal.h"
#include "shell/avvio.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

namespace prints::students {

namespace {

// A reader that reaches the end of its rows (no current row) has simply finished.
bool fineDati(const platform::Errore& e) {
  return e.numero() == platform::codici::NessunRecordCorrente;
}

}  // namespace

// Fills Scuola_Sel with one "id - tipo - nome" entry per row of tb_usr_user. The id has to come
// first, because Leggi_Tb_Alu_Par and codiciVoti take the school code from the first four
// characters of the chosen entry.
void QVALSTAL::Leggi_Scuole_Istituto() {
  const QString nomeSub = QStringLiteral("Leggi_Scuole_Istituto");
  shell::Globali& g = shell::globali(ambiente_);
  int scelta = 0;
  Scuola_Sel.clear();
  try {
    // The main school's texts are the start-up's; a window only fills them when nothing read them.
    if (g.Cod_Fis_Scuola.isEmpty()) shell::Leggi_Scuola_Principale(ambiente_);
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_usr_user ORDER BY fs_user_id"));
    rs.moveFirst();
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      const QString tipo = rs.text(QStringLiteral("fs_user_tipo"));
      Scuola_Sel.addItem(id + QStringLiteral(" - ") + tipo + QStringLiteral(" - ") +
                         rs.text(QStringLiteral("fs_user_nome")));
      // The position of the entry just added: when the third school matches, listCount() is 3 and
      // scelta becomes 2. With no match scelta stays 0.
      if (id == g.Scuola_Selezionata) scelta = Scuola_Sel.listCount() - 1;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
  // Added outside the try, so the list has an entry to select even when the reading failed. With
  // no school loaded, index 0 is this blank one.
  Scuola_Sel.addItem(QString());
  Scuola_Sel.setListIndex(scelta);
}

// Lists the classes of a school for the year in Anno_Sc1 and stores each class id in Id_Classi at
// the index of its list entry. The two advance together through n, so an entry must not be added,
// sorted or skipped in one without the other.
void QVALSTAL::Leggi_Classi_Scuola(const QString& scuola) {
  const QString nomeSub = QStringLiteral("Leggi_classi_Scuola");
  Classe_Sel.clear();
  Id_Classi.fill(QString());
  int n = 0;
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_classi WHERE fs_classi_as = ? AND fs_classi_sc_id = ?"),
        {Anno_Sc1.text(), scuola});
    for (; !rs.eof(); rs.moveNext()) {
      const QString corso = rs.text(QStringLiteral("fs_classi_cso_id"));
      // Leggi_Corsi_Scuola reads the course code back from this text at position 5. With year "3"
      // and section "A" the entry starts "3A + INFO", and mid(5, 4) gives "INFO"; year and section
      // must therefore take two characters together.
      QString voce = rs.text(QStringLiteral("fi_classi_a_cso")) + rs.text(QStringLiteral("fs_classi_Sez")) +
                     QStringLiteral(" + ") + corso;
      // Caught inside the loop: a class beyond the size of Id_Classi raises the message but is
      // still listed, without a stored id, and the reading goes on.
      try {
        if (n >= int(Id_Classi.size())) throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
        Id_Classi[std::size_t(n)] = rs.text(QStringLiteral("fs_classi_id"));
      } catch (const platform::Errore& e) {
        shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
      }
      // Stays empty without the extension, and the entry then ends in " - ". A failing lookup is
      // reported and costs the class its description, not its place in the list.
      QString descrizione;
      try {
        if (estensioni_.Leggi_Id_Corso) estensioni_.Leggi_Id_Corso(*this, corso, descrizione);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
      }
      voce += QStringLiteral(" - ") + descrizione;
      Classe_Sel.addItem(voce);
      ++n;
    }
  } catch (const platform::Errore& e) {
    if (!fineDati(e)) shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
  // n counts the classes listed, so this message also follows a query that failed before its first
  // row.
  if (n == 0)
    host().messageBox(QStringLiteral("Per l'anno scolastico ") + Anno_Sc1.text() + QStringLiteral("/") +
                          Anno_Sc2.text() + QStringLiteral(" non esistono classi associate alla Scuola ") +
                          scuola,
                      platform::mb::Critical);
  Classe_Sel.addItem(QString());
  if (Classe_Sel.listIndex() < 0) Classe_Sel.setListIndex(0);
}

// `posizione` is either "-1", for all courses, or the index of a Classe_Sel entry written as text;
// text that is not a number converts to 0, the first class. Classe_Sel must therefore be filled
// before a call that names a class.
void QVALSTAL::Leggi_Corsi_Scuola(const QString& posizione) {
  const QString nomeSub = QStringLiteral("Leggi_corsi_Scuola");
  Corso_Sel.clear();
  const bool tutti = posizione == QLatin1String("-1");
  const QString classe = tutti ? QString() : Classe_Sel.list(posizione.toInt());
  try {
    platform::db::Recordset rs =
        ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_alu_cso ORDER BY fs_cso_id"));
    rs.moveFirst();
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_cso_id"));
      // Courses without an id are dropped in both cases. For a chosen class the four characters
      // must equal the whole id; the blank class entry matches no course and leaves just the empty
      // entry below.
      if (id.isEmpty() || !(tutti || classe.mid(5, 4) == id)) continue;
      Corso_Sel.addItem(id + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_cso_desc")) +
                        QStringLiteral(" - ") + rs.text(QStringLiteral("fs_cso_desc_tit")));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
  Corso_Sel.addItem(QString());
  if (Corso_Sel.listIndex() < 0) Corso_Sel.setListIndex(0);
}

// Each entry is "id - desc", and codiciVoti cuts the id out again at the first dash, so the
// separator must stay and an id must not contain a dash.
void QVALSTAL::Leggi_Fraz_Temp(const QString& annoScolastico, const QString& scuola) {
  Lista_Fraz_Temp.clear();
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_ft WHERE fs_ft_as = ? AND fs_ft_sc_id = ?"),
        {annoScolastico, scuola});
    for (; !rs.eof(); rs.moveNext())
      Lista_Fraz_Temp.addItem(rs.text(QStringLiteral("fs_ft_id")) + QStringLiteral(" - ") +
                              rs.text(QStringLiteral("fs_ft_desc")));
  } catch (const platform::Errore& e) {
    if (!fineDati(e)) shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Fraz_Temp"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Fraz_Temp"), e);
  }
  // The second fraction of the year; a year with only one has that one chosen.
  if (Lista_Fraz_Temp.listIndex() < 0 && Lista_Fraz_Temp.listCount() > 0)
    Lista_Fraz_Temp.setListIndex(std::min(1, Lista_Fraz_Temp.listCount() - 1));
}

void QVALSTAL::Leggi_Utilizzo_Dati() {
  try {
    Autorizzazione_Sel.clear();
    Autorizzazione_Sel.addItem(QStringLiteral("Nessun Utilizzo Dati Personali"));
    Autorizzazione_Sel.addItem(QStringLiteral("Utilizzo Compreto Dati Personali"));
    Autorizzazione_Sel.addItem(QStringLiteral("Diffuzione Dati Foto Immagini"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Utilizzo_Dati"), e);
  }
}

// `moltiplicatore` is assigned after the checks have passed. With a null column or a failed read
// it keeps the value it came in with, so the caller has to set a default first.
void QVALSTAL::Leggi_Tb_Alu_Par(int& moltiplicatore) {
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_alu_parm WHERE fs_parm_sc_id = ?"), {Scuola_Sel.text().left(4)});
    rs.moveFirst();
    // toInt() would turn a null into 0, a multiplier like any other. Raising the error shows a
    // message and leaves the caller's value alone.
    if (rs.isNull(QStringLiteral("fi_parm_ft_molt")))
      throw platform::Errore(platform::codici::UsoNonValidoNull);
    moltiplicatore = rs.value(QStringLiteral("fi_parm_ft_molt")).toInt();
  } catch (const platform::Errore& e) {
    if (!fineDati(e)) shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tb_Alu_Par"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Tb_Alu_Par"), e);
  }
}

}  // namespace prints::students
