/*
 * Reads a student's personal and family fields, one code at a time, for the prints and the
 * documents. Select_Da_Anagrafe_Alunni works on the current row of c.Alu; Select_Da_Familiari
 * opens c.Tut itself from an entry of c.Familiari_Alunno, which must be filled beforehand. Such an
 * entry is a member's id followed by the kinship digit, the form that Leggi_Id_Familiari writes.
 * The inner functions choose the column or lookup and let exceptions out, while the two public
 * ones turn them into an empty field, with a message where one is due.
 */
#include "prints/students/valori_anagrafe.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/students/letture_scuola.h"
#include "shell/messaggi.h"
#include "students/letture_codici.h"

#include <algorithm>
#include <optional>

namespace prints::students {

using ::students::Leggi_Grado_Parentela;
using ::students::Leggi_id_Alunno_Handicap;
using ::students::Leggi_Id_Comune;
using ::students::Leggi_Id_Frazioni;
using ::students::Leggi_Id_Prof_ni;
using ::students::Leggi_Id_Stato;
using ::students::Leggi_Id_Titoli_Stu;
using ::students::Leggi_Stato_Civile;
using ::students::Leggi_Stato_Tutore;

namespace {

using platform::Errore;
namespace codici = platform::codici;

// Tp is written only for code 0, so the caller has to set it beforehand.
void anagrafe(Contesto_Alunno& c, int Ca, QString& campo, int& Tp) {
  platform::Ambiente& env = c.ambiente;
  const platform::db::Recordset& alu = c.Alu;
  // A column without a value empties the field without a word, as its error 94 would: most people
  // leave most fields empty, so it is told apart before it is read.
  const auto conTesto = [&](const char* nome, const auto& usa) {
    const std::optional<QString> t = Testo_Campo_Se(alu, nome);
    if (t)
      usa(*t);
    else
      campo.clear();
  };
  const auto testo = [&](const char* nome) { conTesto(nome, [&](const QString& t) { campo = t; }); };
  const auto comune = [&](const char* nome, int tipo) {
    conTesto(nome, [&](const QString& t) { Leggi_Id_Comune(env, t, tipo, campo); });
  };
  const auto conNascita = [&](const auto& usa) {
    const std::optional<QString> data = Data_Campo_Se(alu, QStringLiteral("fd_alu_dtn"));
    if (data)
      usa(*data);
    else
      campo.clear();
  };
  switch (Ca) {
    case 0:
      Tp = 1;
      campo = QString::number(c.PrRiga);
      break;
    case 1: testo("fs_alu_id"); break;
    case 2: testo("fs_alu_matr"); break;
    case 3: testo("fs_alu_cogn"); break;
    case 4: testo("fs_alu_nome"); break;
    case 5: testo("fs_alu_sex"); break;
    case 6: testo("fs_alu_cf"); break;
    case 7: testo("fs_alu_cn_id"); break;
    case 8: comune("fs_alu_cn_id", 1); break;
    case 9: comune("fs_alu_cn_id", 2); break;
    case 10: conNascita([&](const QString& data) { campo = data; }); break;
    case 11: conTesto("fs_alu_citt_id", [&](const QString& t) { Leggi_Id_Stato(env, t, 2, campo); }); break;
    case 12:
      // The lookup needs both columns: with either one empty the field is cleared and no lookup is
      // made.
      conTesto("fs_alu_st_civ", [&](const QString& stato) {
        conTesto("fs_alu_sex", [&](const QString& sesso) { Leggi_Stato_Civile(stato, sesso, campo); });
      });
      break;
    case 13:
      conTesto("fs_alu_sc_id", [&](const QString& t) { Leggi_Id_Scuola_Istituto(env, t, campo, 99); });
      break;
    case 14: testo("fs_alu_com_id"); break;
    case 15: comune("fs_alu_com_id", 1); break;
    case 16: testo("fs_alu_cap"); break;
    case 17: comune("fs_alu_com_id", 2); break;
    case 18: testo("fs_alu_indi"); break;
    case 19: testo("fs_alu_fraz_id"); break;
    case 20: conTesto("fs_alu_fraz_id", [&](const QString& t) { Leggi_Id_Frazioni(env, t, campo); }); break;
    case 21: testo("fs_alu_tel"); break;
    case 22: testo("fs_alu_tel2"); break;
    case 23: testo("fs_alu_email"); break;
    case 24:
    case 25:
    case 26:
    case 27: campo.clear(); break;
    // In the documents the birth date's day, month and year; in the prints the disability and the
    // ministry's registry number.
    case 28:
      // The slices count on a date written dd/mm/yyyy: "05/09/2008" gives "05" here, "09" from
      // position 3 and "2008" from position 6. Code 31 turns the same "09" into 9 and then
      // SETTEMBRE, and code 32 takes "08" from position 8.
      if (c.documenti())
        conNascita([&](const QString& data) { campo = data.mid(0, 2); });
      else
        Leggi_id_Alunno_Handicap(env, Testo_Campo(alu, "fs_alu_id"), campo, 0);
      break;
    case 29:
      if (c.documenti())
        conNascita([&](const QString& data) { campo = data.mid(3, 2); });
      else
        Leggi_id_Alunno_Handicap(env, Testo_Campo(alu, "fs_alu_id"), campo, 1);
      break;
    case 30:
      if (c.documenti())
        conNascita([&](const QString& data) { campo = data.mid(6, 4); });
      else if (!alu.isNull(QStringLiteral("fdc_alu_cod_m_sidi")))
        campo = Testo_Campo(alu, "fdc_alu_cod_m_sidi");
      break;
    case 31: conNascita([&](const QString& data) { Leggi_Mese(data.mid(3, 2).toInt(), campo); }); break;
    case 32: conNascita([&](const QString& data) { campo = data.mid(8, 2); }); break;
    default: break;
  }
}

// The member's table row; Tut is left open on it for the family-member line builder to close.
void familiare(Contesto_Alunno& c, int Ca, QString& campo, int& Tp) {
  platform::Ambiente& env = c.ambiente;
  const platform::db::Recordset& tut = c.Tut;
  if (Ca < 0 || Ca > 47) return;
  Tp = 0;
  // Folds the second block onto the first: 32 becomes 8, the birth date. The person depends on the
  // row in c.Tut and not on the code, so 8 and 32 give the same value for the same slot.
  const int k = Ca % 24;
  switch (k) {
    case 0: campo = Testo_Campo(tut, "fs_tut_cod_id"); break;
    case 1: campo = Testo_Campo(tut, "fs_tut_cogn"); break;
    case 2: campo = Testo_Campo(tut, "fs_tut_nome"); break;
    case 3: campo = Testo_Campo(tut, "fs_tut_sex"); break;
    case 4: campo = Testo_Campo(tut, "fs_tut_cf"); break;
    case 5: campo = Testo_Campo(tut, "fs_tut_cn_id"); break;
    case 6: Leggi_Id_Comune(env, Testo_Campo(tut, "fs_tut_cn_id"), 1, campo); break;
    case 7: Leggi_Id_Comune(env, Testo_Campo(tut, "fs_tut_cn_id"), 2, campo); break;
    case 8: campo = Data_Campo(tut, QStringLiteral("fd_tut_dtn")); break;
    case 9: Leggi_Id_Stato(env, Testo_Campo(tut, "fs_tut_citt_id"), 2, campo); break;
    case 10: campo = Testo_Campo(tut, "fs_tut_com_id"); break;
    case 11: Leggi_Id_Comune(env, Testo_Campo(tut, "fs_tut_com_id"), 1, campo); break;
    case 12: campo = Testo_Campo(tut, "fs_tut_cap"); break;
    case 13: campo = Testo_Campo(tut, "fs_tut_indi"); break;
    case 14: campo = Testo_Campo(tut, "fs_tut_fraz_id"); break;
    case 15: Leggi_Id_Frazioni(env, Testo_Campo(tut, "fs_tut_fraz_id"), campo); break;
    case 16: campo = Testo_Campo(tut, "fs_tut_tel"); break;
    case 17: Leggi_Id_Titoli_Stu(env, Testo_Campo(tut, "fs_tut_titstd_id"), campo); break;
    case 18: Leggi_Id_Prof_ni(env, Testo_Campo(tut, "fs_tut_pr1_id"), campo); break;
    case 19: Leggi_Id_Prof_ni(env, Testo_Campo(tut, "fs_tut_pr2_id"), campo); break;
    case 20: campo = Testo_Campo(tut, "fs_tut_email"); break;
    case 21: Leggi_Stato_Tutore(Testo_Campo(tut, "fs_tut_viv"), campo); break;
    // The kinship is the digit that ends the member's entry, read before the member's row.
    case 22: break;
    default: campo.clear(); break;  // the free column
  }
}

}  // namespace

void Select_Da_Anagrafe_Alunni(Contesto_Alunno& c, int Ca, QString& campo, int& Tp) {
  Tp = 0;
  try {
    anagrafe(c, Ca, campo, Tp);
  } catch (const std::exception& e) {
    campo.clear();
    // A null column is an ordinary empty field and gets no message. Either way the function
    // returns normally, so the caller can go on to the next field.
    if (Numero_Errore(e) != codici::UsoNonValidoNull)
      Mostra_Errore_Campo(
          c.ambiente, Ca, QStringLiteral("della Sub"),
          QStringLiteral("Select_Da_Anagrafe_Alunni.L'elaboraz.ne riprende dal campo successivo:"), e);
  }
}

void Select_Da_Familiari(Contesto_Alunno& c, int Ca, QString& campo, int& Tp, int Nr_Tut) {
  const auto errore = [&](const std::exception& e) {
    campo.clear();
    const long n = Numero_Errore(e);
    // A member without a row is treated as empty too; otherwise an absent parent would bring up a
    // message for field after field.
    if (n != codici::UsoNonValidoNull && n != codici::NessunRecordCorrente)
      Mostra_Errore_Campo(c.ambiente, Ca, QStringLiteral(" della Sub "),
                          QStringLiteral("Select_Da_Familiari.L'elaboraz.ne riprende dal campo successivo:"),
                          e);
  };
  QString voce;
  try {
    // Caught just below, so a slot outside the list ends like a failed query: a message and an
    // empty field.
    if (Nr_Tut < 0 || Nr_Tut >= int(c.Familiari_Alunno.size())) throw Errore(codici::IndiceFuoriIntervallo);
    // For the entry "12341" the id is the first min(8, 4) = 4 characters, "1234", and the kinship
    // is 1. An empty entry leads to left(-1), which in Qt returns the whole string, so the id is
    // empty as well.
    voce = c.Familiari_Alunno[std::size_t(Nr_Tut)];
    // The entry is the member's id followed by the kinship digit; the id is the entry without that
    // digit, so that an id shorter than eight characters is still found.
    const QString idMembro = voce.left(std::min<qsizetype>(8, voce.size() - 1));
    // The line builder asks for the same member field after field: his row, once read, serves them all.
    const bool giaLetto = !idMembro.isEmpty() && c.Tut.isOpen() && !c.Tut.eof() && !c.Tut.bof() &&
                          c.Tut.text(QStringLiteral("fs_tut_cod_id")) == idMembro;
    // The state tests come before the comparison so that no column is read from a closed recordset
    // or one without a current row. A member who was not found leaves no row to reuse, so the
    // query runs again for his next field.
    if (!giaLetto)
      c.Tut = c.ambiente.connessione().query(
          QStringLiteral("SELECT * FROM tb_alu_tut WHERE fs_tut_cod_id = ?"), {idMembro});
  } catch (const std::exception& e) {
    errore(e);
    return;
  }
  // The kinship comes from the entry, so it is available even when the member has no row in
  // tb_alu_tut. This has to stay ahead of familiare, whose case 22 leaves campo untouched.
  if (Ca == 22 || Ca == 46) {
    Tp = 0;
    campo.clear();
    Leggi_Grado_Parentela(voce.right(1), campo);
    return;
  }
  try {
    familiare(c, Ca, campo, Tp);
  } catch (const std::exception& e) {
    errore(e);
  }
}

void Leggi_Id_Familiari(Contesto_Alunno& c, const QString& id, std::array<QString, 11>& Id_Fam) {
  // This reader's message names the number as "Errore" followed by it.
  const auto mostra = [&c](const std::exception& e) {
    c.ambiente.host().messageBox(
        QStringLiteral("Si è verificato il seguente errore nella Sub Leggi_Id_Familiari :") + shell::ACapo +
            QStringLiteral("Errore ") + shell::Str(Numero_Errore(e)) + QLatin1Char('-') +
            Descrizione_Errore(e),
        platform::mb::Critical);
  };
  platform::db::Recordset& fam = c.Fam;
  try {
    fam = c.ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_alu_fam WHERE fs_fam_alu_id = ?"),
                                         {id});
  } catch (const std::exception& e) {
    // Emptied on failure too, so that the entries of the student read before do not pass for this
    // one's.
    Id_Fam.fill(QString());
    mostra(e);
    return;
  }
  Id_Fam.fill(QString());
  int altri = 2;  // the last slot given to a member who is not father, mother or tutor
  while (true) {
    try {
      if (fam.eof()) break;
      const QVariant grado = fam.value(QStringLiteral("fi_fam_gr_par"));
      // A member without a kinship has no slot: reported, and the others are still read.
      if (grado.isNull()) throw Errore(codici::UsoNonValidoNull);
      const int k = grado.toInt();
      // Kinships 0, 5, 1, 4 read in that order go to slots 0, 3, 1, 4. A second row with kinship
      // 0, 1 or 2 overwrites the first. The counter moves before the id is read, so a member whose
      // id fails leaves his slot empty.
      const int slot = (k >= 0 && k <= 2) ? k : ++altri;
      // Reading goes on when the table is full, because a father, mother or tutor may still follow
      // and has a slot of his own.
      if (slot <= 10)
        Id_Fam[std::size_t(slot)] = Testo_Campo(fam, QStringLiteral("fs_fam_tut_id")) + QString::number(k);
    } catch (const std::exception& e) {
      if (Numero_Errore(e) == codici::NessunRecordCorrente) break;
      mostra(e);
    }
    try {
      // Outside the try above, so that a row that failed there is still passed over. If the move
      // itself fails the loop must end, or the same row could be read forever.
      fam.moveNext();
    } catch (const std::exception&) {
      break;
    }
  }
  if (fam.isOpen()) fam.close();
}

void Leggi_Mese(int mese, QString& testo) {
  static const char* const mesi[] = {"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                                     "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
  // Month 9 reads mesi[8], "SETTEMBRE". The test also stops the 0 that toInt returns for text that
  // is not a number.
  if (mese >= 1 && mese <= 12) testo = QString::fromLatin1(mesi[mese - 1]);
}

}  // namespace prints::students
