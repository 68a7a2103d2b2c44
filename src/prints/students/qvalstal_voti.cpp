// The third-area evaluations of mode "D": the suite's own table, the list of students with their
// stored values, the editing of a row and the save.

#include "platform/ambiente/ambiente.h"
#include "platform/db/tabelle.h"
#include "prints/students/qvalstal.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

namespace prints::students {

namespace {

// The queries and the presence check use this constant, but the CREATE and ALTER statements spell
// the name out, so a new name has to be changed in all of them.
const QString kTabella = QStringLiteral("tb_alu_vd3_brondal");
// Has the layout of the stored values, with dashes in place of each. A leading "-" is the mark of
// a missing value wherever a row is read back.
const QString kNessunValore = QStringLiteral("|-----|----|----|");
const QString kNessunAlunno = QStringLiteral("Non ci sono Alunni da Aggiornare. Impossibile proseguire");

// The three values of a row: where they stand (from 0) and how wide they are.
struct Posto_Valore {
  int inizio;
  int larghezza;
  // Joined into the text of the UPDATE, since a column name cannot be a bound parameter.
  const char* colonna;
  const char* suggerimento;
};
// The index is shared with the AreaT fields and the values in Agg_Rec_3_Area. The offsets follow
// from the row built in Carica_Alunni: 8 + 1 + 18 + 1 + 16 = 44 characters, then a bar at 44, so
// the first value starts at 45. It ends at 49, a bar stands at 50 and the next starts at 51.
// Changing any width moves all that follows.
constexpr Posto_Valore kValori[] = {
    {45, 5, "fs_vd3_ore_lez", "Ore di lezione previste"},
    {51, 4, "fs_vd3_ass_h", "Ore di assenza fatte"},
    {56, 4, "fs_vd3_vt", "voto da sommare alla media dei voti"},
};

// Pads or cuts to exactly `larghezza`, so that a long surname cannot push the values out of their
// columns.
QString incolonna(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

// The value right-aligned in its columns: the last `larghezza` characters of five blanks and it.
QString aDestra(const QString& testo, int larghezza) {
  // "7" in width 4 gives "   7", while "12345" loses its first digit and gives "2345". Five blanks
  // are enough for widths up to 5; an empty text gives blanks only.
  return (QStringLiteral("     ") + testo).right(larghezza);
}

}  // namespace

void QVALSTAL::collegaVoti() {
  Attiva_Input_3A.onClick = [this] { spuntaInput3A(); };
  Cmd_Ric.onClick = [this] { tastoRicerca(); };
  Lista_Sel.onClick = [this] { scegliRigaVoti(); };
  Lista_Sel.onLostFocus = [this] { scegliRigaVoti(); };
  for (const int i : AreaT.indexes()) {
    AreaT(i).onGotFocus = [this, i] { entraAreaT(i); };
    AreaT(i).onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 1); };
    AreaT(i).onLostFocus = [this, i] { lasciaAreaT(i); };
  }
  Cmd_Salva.onClick = [this] { tastoSalvaVoti(); };
}

// Ticking the box makes sure the table exists before any evaluation is read or saved. The outcome
// is not used here, as failures have already been shown.
void QVALSTAL::spuntaInput3A() {
  const bool attivo = Attiva_Input_3A.isTicked();
  Frm_Voti.setVisible(attivo);
  if (!attivo) return;
  int esito = 0;
  Crea_Tabella_Tb_alu_vad_brondal(esito);
}

// Creates first and asks afterwards: when CREATE fails, the presence of the table tells the normal
// case from a real failure. `esito` is 0 when the table was there or was made, 1 after a reported
// failure.
void QVALSTAL::Crea_Tabella_Tb_alu_vad_brondal(int& esito) {
  const QString nomeSub = QStringLiteral("Crea_Tabella_Tb_alu_vad_brondal");
  esito = 0;
  platform::db::Connessione& db = ambiente_.connessione();
  try {
    db.execute(QStringLiteral(
        "CREATE TABLE tb_alu_vd3_brondal (fs_vd3_sc_id varchar(16) NOT NULL, fs_vd3_as varchar(4) "
        "NOT NULL, fs_vd3_alu_id varchar(16) NOT NULL, fs_vd3_ft_id varchar(4) NOT NULL, "
        "fs_vd3_mat_id varchar(8) NULL , fs_vd3_vt varchar(4) NULL, fs_vd3_ass_h varchar(4) NULL , "
        "fs_vd3_ore_lez varchar(5) NULL , fs_vd3_note varchar(256) NULL)"));
  } catch (const platform::Errore& e) {
    // A table that is there already is the normal case; only then is the failure an "already exists".
    if (platform::db::tabellaPresente(ambiente_.connessione(), kTabella)) return;
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    esito = 1;
  }
  try {
    // One row per school, year, student and time fraction, the same four columns by which
    // Agg_Rec_3_Area looks a row up.
    db.execute(
        QStringLiteral("ALTER TABLE tb_alu_vd3_brondal ADD PRIMARY KEY (fs_vd3_sc_id, fs_vd3_as, "
                       "fs_vd3_alu_id, fs_vd3_ft_id)"));
  } catch (const platform::Errore& e) {
    // The generic error is passed over here, without a message and without touching `esito`.
    if (e.numero() == platform::codici::ErroreGenerico) return;
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    esito = 1;
  }
}

// Takes the two codes from the chosen entries. `scuola` is filled even when the result is false,
// which Carica_Alunni relies on to go on without a fraction, while tastoSalvaVoti stops.
bool QVALSTAL::codiciVoti(QString& scuola, QString& frazione, const QString& nomeSub) {
  scuola = Scuola_Sel.text().left(4);
  const QString voce = Lista_Fraz_Temp.text();
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  // Covers both no dash at all (-1) and a dash in first place, where no id could stand before it.
  if (trattino < 1) {
    frazione.clear();
    shell::Mostra_Errore_Sub(ambiente_, nomeSub,
                             platform::Errore(platform::codici::ArgomentoNonValido,
                                              QStringLiteral("Nessuna frazione temporale scelta")));
    return false;
  }
  // The blank before the dash is dropped too: in "2 - Secondo" the dash is at 2, and left(1) gives
  // "2".
  frazione = voce.left(trattino - 1);
  return true;
}

void QVALSTAL::tastoRicerca() {
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  if (Scuola_Sel.text().isEmpty()) {
    info(QStringLiteral("La Scuola è obbligatoria per la stampa con i moduli di tipo RTF"));
    Anno_Sc1.setFocus();
    return;
  }
  if (Classe_Sel.text().isEmpty() && (Opz_I_F(0).value() || Opz_I_F(1).value())) {
    info(QStringLiteral("La Classe è obbligatoria per la stampa con i moduli di tipo RTF"));
    Anno_Sc1.setFocus();
    return;
  }
  // Index of the last row loaded, not a count: -1 means no student was listed.
  int ultimo = -1;
  {
    // The block ends this scope before the message below is shown.
    const platform::WorkScope attesa(host(), caption());
    Carica_Alunni(ultimo);
  }
  if (ultimo == -1) {
    info(QStringLiteral("Non ci sono alunni da trattare con i parametri impostati"));
    Cmd_Ric.setFocus();
  }
}

// Runs through the students by surname, using the window's own Alu recordset because the filter
// and the value reader get just the window and look at its current row. Lista_Sel and
// Id_Alunni_Voti are cleared and filled together, so that one index serves both.
void QVALSTAL::Carica_Alunni(int& ultimo) {
  const QString nomeSub = QStringLiteral("Carica_Alunni");
  ultimo = -1;
  Lista_Sel.clear();
  Id_Alunni_Voti.clear();
  QString scuola;
  QString frazione;
  // Without a time fraction the stored values are looked up under none: the list still loads.
  codiciVoti(scuola, frazione, nomeSub);
  if (!estensioni_.FiltraSelezioni) return;
  bool interrotto = false;
  try {
    Alu = ambiente_.connessione().query(QStringLiteral("SELECT * FROM tb_alu_alunni ORDER BY fs_alu_cogn"));
    for (; !Alu.eof(); Alu.moveNext()) {
      // Set by the filter: 1 leaves the student out, 2 stops the whole loading, other values keep
      // the student. It is reset for each row so that an answer does not carry over.
      int Salta = 0;
      QString Vlc;
      int id = 0;
      try {
        estensioni_.FiltraSelezioni(*this, Salta, Vlc, id);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
        // A student the filter could not judge is left out, not listed unfiltered.
        Salta = 1;
      }
      if (Salta == 1) continue;
      if (Salta == 2) {
        interrotto = true;
        break;
      }
      ++ultimo;
      // The id is cut at eight characters here, which is why the full one goes into Id_Alunni_Voti
      // below.
      QString riga = incolonna(Alu.text(QStringLiteral("fs_alu_id")), 8) + QStringLiteral("|") +
                     incolonna(Alu.text(QStringLiteral("fs_alu_cogn")), 18) + QStringLiteral("|") +
                     incolonna(Alu.text(QStringLiteral("fs_alu_nome")), 16);
      setStatusText(riga);
      // Remains in the row when there is no reader for stored values. A reader has to return text
      // of the same layout, bars included.
      QString valori = kNessunValore;
      try {
        if (estensioni_.Leggi_Id_Val_3_Area)
          estensioni_.Leggi_Id_Val_3_Area(*this, scuola, Anno_Sc1.text(), frazione, valori);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
      }
      Lista_Sel.addItem(riga + valori);
      Id_Alunni_Voti << Alu.text(QStringLiteral("fs_alu_id"));
    }
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente) shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
  // Reached after a normal end, a stop by the filter and a caught error alike, so the shared
  // recordset is not left open.
  if (Alu.isOpen()) Alu.close();
  // The first row goes into the fields; a list the filter stopped keeps its rows, none chosen.
  if (ultimo >= 0 && !interrotto) Lista_Sel.setListIndex(0);
}

// Splits the chosen row back into the label and the three fields. With no row chosen the text is
// empty, and so are they.
void QVALSTAL::scegliRigaVoti() {
  const QString riga = Lista_Sel.text();
  // Starts after the id and its bar: surname, bar, name and closing bar make 18 + 1 + 16 + 1 = 36.
  Lb_Alunno.setCaption(riga.mid(9, 36));
  for (const int i : AreaT.indexes()) {
    const Posto_Valore& v = kValori[i];
    const QString valore = riga.mid(v.inizio, v.larghezza).trimmed();
    AreaT(i).setText(valore.startsWith(QLatin1Char('-')) ? QString() : valore);
  }
  AreaT(0).setFocus();
}

// Writes all three fields back into the chosen row, not just the one edited. On a row still full
// of dashes, entering "30" as lesson hours gives "   30" and turns the other two values into
// blanks, which no longer count as missing when saving.
void QVALSTAL::Aggiorna_Riga_Alunno() {
  const int i = Lista_Sel.listIndex();
  if (i < 0) return;
  QString riga = Lista_Sel.list(i);
  for (const int k : AreaT.indexes()) {
    const Posto_Valore& v = kValori[k];
    // A row shorter than its layout (never built so) is completed, so that each value keeps its place.
    if (riga.size() < v.inizio + v.larghezza)
      riga = riga.leftJustified(v.inizio + v.larghezza, QLatin1Char(' '));
    // Exactly as many characters go in as come out, so the later offsets stay valid.
    riga.replace(v.inizio, v.larghezza, aDestra(AreaT(k).text(), v.larghezza));
  }
  Lista_Sel.setList(i, riga);
}

// Values belong to a chosen row. Without one the focus is sent to the search button, and
// lasciaAreaT does nothing on the way out.
void QVALSTAL::entraAreaT(int indice) {
  if (Lista_Sel.listIndex() < 0) {
    host().beep();
    host().messageBox(kNessunAlunno, platform::mb::Information, caption());
    Cmd_Ric.setFocus();
    return;
  }
  AreaT(indice).selectAll();
  setStatusText(QString::fromUtf8(kValori[indice].suggerimento));
}

void QVALSTAL::lasciaAreaT(int indice) {
  if (Lista_Sel.listIndex() < 0) return;
  platform::TextBox& campo = AreaT(indice);
  campo.setText(aDestra(campo.text(), kValori[indice].larghezza));
  setStatusText(QString());
  // Must come before the move to the next student: it writes to the row chosen at that moment, and
  // would otherwise put these values on the wrong one.
  Aggiorna_Riga_Alunno();
  // Lesson hours, absence, score, then the next student.
  if (indice == 2 && Lista_Sel.listIndex() < Lista_Sel.listCount() - 1)
    Lista_Sel.setListIndex(Lista_Sel.listIndex() + 1);
}

void QVALSTAL::tastoSalvaVoti() {
  const QString nomeSub = QStringLiteral("Cmd_Salva_Comando");
  try {
    if (Lista_Sel.listIndex() < 0) {
      host().beep();
      host().messageBox(kNessunAlunno, platform::mb::Information, caption());
      Lista_Sel.setFocus();
      return;
    }
    QString scuola;
    QString frazione;
    // Rows stored under no time fraction could not be found again: nothing is written.
    if (!codiciVoti(scuola, frazione, nomeSub)) return;
    {
      const platform::WorkScope attesa(host(), caption());
      Agg_Rec_3_Area(scuola, Anno_Sc1.text(), frazione);
    }
    // The list is emptied after a save, so further changes start from a new search that reads the
    // stored values again.
    Lista_Sel.clear();
    Id_Alunni_Voti.clear();
    Lb_Alunno.setCaption(QString());
    for (const int i : AreaT.indexes()) AreaT(i).setText(QString());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

// Saves each listed row by looking for its key, then inserting or updating. A failing row is
// reported and the loop goes on with the next, so the rows before and after it are still written.
void QVALSTAL::Agg_Rec_3_Area(const QString& scuola, const QString& anno, const QString& frazione) {
  const QString nomeSub = QStringLiteral("Agg_Rec_3_Area");
  platform::db::Connessione& db = ambiente_.connessione();
  // The order of these placeholders is that of parametriChiave: school, year, fraction, student.
  // The INSERT lists the student before the fraction, so its values cannot be taken from there.
  const QString chiave =
      QStringLiteral(" WHERE fs_vd3_sc_id = ? AND fs_vd3_as = ? AND fs_vd3_ft_id = ? AND fs_vd3_alu_id = ?");
  for (int i = 0; i < Lista_Sel.listCount(); ++i) {
    const QString riga = Lista_Sel.list(i);
    setStatusText(riga);
    // The key is the student's own id, as the documents and the list look it up: the row's eight
    // characters would store a shorter id padded and a longer one cut.
    QString alunno = Id_Alunni_Voti.value(i);
    // value(i) gives an empty text beyond the end of the list; the id is then taken from the row,
    // without its padding.
    if (alunno.isEmpty()) {
      alunno = riga.left(8);
      while (alunno.endsWith(QLatin1Char(' '))) alunno.chop(1);
    }
    std::array<QString, 3> valori;
    for (std::size_t k = 0; k < valori.size(); ++k)
      valori[k] = riga.mid(kValori[k].inizio, kValori[k].larghezza);
    // Used for the INSERT only: a missing value goes in as empty text, while others keep their
    // padding, such as "   30".
    const auto scritto = [](const QString& valore) {
      return valore.startsWith(QLatin1Char('-')) ? QString(QLatin1String("")) : valore;
    };
    const QVariantList parametriChiave{scuola, anno, frazione, alunno};
    try {
      Eso = db.query(QStringLiteral("SELECT * FROM ") + kTabella + chiave, parametriChiave);
      if (Eso.eof()) {
        db.execute(
            QStringLiteral("INSERT INTO ") + kTabella +
                QStringLiteral(" (fs_vd3_sc_id, fs_vd3_as, fs_vd3_alu_id, fs_vd3_ft_id, fs_vd3_mat_id, "
                               "fs_vd3_vt, fs_vd3_ass_h, fs_vd3_ore_lez, fs_vd3_note) VALUES (?, ?, ?, ?, ?, "
                               "?, ?, ?, ?)"),
            {scuola, anno, alunno, frazione, QString(QLatin1String("")), scritto(valori[2]),
             scritto(valori[1]), scritto(valori[0]), QString(QLatin1String(""))});
      } else {
        // One UPDATE per value, so that a missing one can be passed over and its column keeps what
        // is stored.
        for (std::size_t k = 0; k < valori.size(); ++k) {
          if (valori[k].startsWith(QLatin1Char('-'))) continue;
          // The new value goes before the key values because its placeholder comes first in the
          // statement.
          db.execute(QStringLiteral("UPDATE ") + kTabella + QStringLiteral(" SET ") +
                         QString::fromLatin1(kValori[k].colonna) + QStringLiteral(" = ?") + chiave,
                     QVariantList{valori[k]} + parametriChiave);
        }
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    }
    if (Eso.isOpen()) Eso.close();
  }
  setStatusText(QString());
}

}  // namespace prints::students
