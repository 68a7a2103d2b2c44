// The import of AIE adoptions: the questions asked before any write, the records and counters
// written in one transaction, and what a failure leaves (nothing).

#include "textbooks/importa_aie.h"
#include "platform/db/transaction_scope.h"
#include "prova_libri.h"
#include "support/mutazioni.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>

namespace prova_libri {

using namespace textbooks;

class ImportaAie : public ProvaLibri {
 protected:
  QStringList classiChieste;
  QStringList materieChieste;
  int scuolaChiesta = 0;
  // The class and subject answers, in order; past the end: "MM01A1" and "MMMAT".
  QStringList risposteClassi;
  QStringList risposteMaterie;
  bool prosegui = true;

  Domande_AIE domande() {
    Domande_AIE d;
    d.Prosegui_Scuola = [this](const QString&, const QString&) {
      ++scuolaChiesta;
      return prosegui;
    };
    d.Classe = [this](const QString& origine) {
      classiChieste << origine;
      return risposteClassi.isEmpty() ? QStringLiteral("MM01A1") : risposteClassi.takeFirst();
    };
    d.Materia = [this](const QString& origine, const QStringList&) {
      materieChieste << origine;
      return risposteMaterie.isEmpty() ? QStringLiteral("MMMAT") : risposteMaterie.takeFirst();
    };
    return d;
  }

  // Reads, maps and writes the fixture `nome`.
  Esito_Scrittura importa(const QString& nome, Esito_Mappatura atteso = Esito_Mappatura::Pronta) {
    Lettura_AIE l = Leggi_Righe_AIE(leggiDati(nome), nome);
    EXPECT_TRUE(l.Errore.isEmpty()) << l.Errore.toStdString();
    QStringList materie = materieMM();
    EXPECT_EQ(Mappa_Righe_AIE(l.Righe, QStringLiteral("PGMM812011"), materie, domande()), atteso);
    if (atteso != Esito_Mappatura::Pronta) return {};
    return Scrive_Righe_AIE(db(), Sede, Anno, l.Righe);
  }
};

TEST_F(ImportaAie, LeSetteAdozioniConICodiciNuovi) {
  risposteClassi = {QStringLiteral("MM01A1"), QStringLiteral("MM01B2"), QStringLiteral("MM01A1")};
  risposteMaterie = {QStringLiteral("MMMAT"), QStringLiteral("MMING")};
  const Esito_Scrittura e = importa(QStringLiteral("adozioni_7.txt"));
  EXPECT_EQ(e.Adozioni, 7);
  EXPECT_TRUE(e.Doppie.isEmpty());
  // The class comes back after another: asked again. A subject mapped once is not asked again.
  EXPECT_EQ(classiChieste,
            (QStringList{QStringLiteral("1A - SECONDARIA I GRADO"), QStringLiteral("2B - SECONDARIA I GRADO"),
                         QStringLiteral("1A - SECONDARIA I GRADO")}));
  EXPECT_EQ(materieChieste, (QStringList{QStringLiteral("MATEMATICA"), QStringLiteral("INGLESE")}));
  EXPECT_EQ(scuolaChiesta, 0);

  EXPECT_EQ(testo(QStringLiteral("tb_bib_aut")),
            testo(QStringList{QStringLiteral("0001|1|ROSSI MARIO|||S|N|N|N|N||"),
                              QStringLiteral("0001|2|D ANGELO LUCIA|||S|N|N|N|N||"),
                              QStringLiteral("0001|3|BIANCHISSIMI VERDONI DELLACORT|EANTONIO G||S|N|N|N|N||"),
                              QStringLiteral("0001|4|VERDI|||S|N|N|N|N||"),
                              QStringLiteral("0001|5|NERI ANNA|||S|N|N|N|N||")}));
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_edit")).toInt(), 4);
  EXPECT_EQ(valore(QStringLiteral("SELECT fs_edit_denom FROM tb_bib_edit WHERE fi_edit_id = 2")).toString(),
            QStringLiteral("CASA EDITRICE NAZIONALE DEI LIBRI SCOLASTICI ITALI"));
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_pub WHERE fs_pub_sc = '0005'")).toInt(), 6);
  EXPECT_EQ(testo(righe(QStringLiteral("tb_mag_seq")).filter(QStringLiteral("tb_bib"))),
            testo(QStringList{QStringLiteral("0001|tb_bib_aut|5|Administrator|Da Cardolite"),
                              QStringLiteral("0001|tb_bib_edit|4|Administrator|Da Cardolite"),
                              QStringLiteral("0005|tb_bib_pub_l|6|Administrator|Da Cardolite")}));
  EXPECT_EQ(
      righe(QStringLiteral("tb_bib_pub")).first().split(QLatin1Char('|')).mid(0, 14).join(QLatin1Char('|')),
      QStringLiteral("0005|1|L|L ALBERO DELLE PAROLE|||1|1|1|N|9788800000011|9788800000011||"));
  EXPECT_EQ(valore(QStringLiteral("SELECT fn_pub_lts_imp FROM tb_bib_pub WHERE fn_pub_id = 1")).toDouble(),
            12.5);
  EXPECT_EQ(righe(QStringLiteral("tb_bib_pubdt0")).first(), QStringLiteral("0005|L|1|1|1|S"));
  // Adoptions: class, book, subject, price, the three flags.
  EXPECT_EQ(testo(QStringLiteral("tb_lts_lts")),
            testo(QStringList{QStringLiteral("0005|2024|MM01A1|1|MMITA|12.5|N|N|N"),
                              QStringLiteral("0005|2024|MM01A1|2|MMMAT|15|N|S|N"),
                              QStringLiteral("0005|2024|MM01A1|3|MMING|0|S|N|S"),
                              QStringLiteral("0005|2024|MM01A1|6|MMITA|9.9|N|N|N"),
                              QStringLiteral("0005|2024|MM01B2|1|MMITA|12.5|N|N|N"),
                              QStringLiteral("0005|2024|MM01B2|4|MMMAT|18||N|N"),
                              QStringLiteral("0005|2024|MM01B2|5|MMING|0|N|S|S")}));
}

TEST_F(ImportaAie, ContatoriEArchiviEsistenti) {
  // The author counter at 10 with id 11 taken by another school's row: the new author is 12. The
  // publisher and the first author exist already and are reused.
  esegui(QStringLiteral(
      "INSERT INTO tb_mag_seq (fs_seq_sc, fs_seq_id, fs_seq_next) VALUES ('0001', 'tb_bib_aut', 10)"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn) VALUES ('0003', 11, 'ALTRO')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn) VALUES ('0001', 4, 'ROSSI MARIO')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_edit (fs_edit_sc, fi_edit_id, fs_edit_denom) VALUES ('0002', 7, 'ZANICHELLI')"));
  // A book of another school with the same code is not this school's.
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_pub (fs_pub_sc, fn_pub_id, fs_pub_cod) VALUES ('0003', 1, '9788800000011')"));
  risposteMaterie = {QStringLiteral("MMMAT"), QStringLiteral("MMING")};
  const Esito_Scrittura e = importa(QStringLiteral("adozioni_7.txt"));
  EXPECT_EQ(e.Adozioni, 6);
  ASSERT_EQ(e.Doppie.size(), 1);  // the class 2B answered as 1A adopts the first book twice
  EXPECT_EQ(e.Doppie.first(), QStringLiteral("MM01A1"));
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fn_aut_id FROM tb_bib_aut WHERE fs_aut_cogn = 'D ANGELO LUCIA'")).toInt(),
      12);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_id = 'tb_bib_aut'")).toInt(),
      15);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_aut WHERE fs_aut_cogn = 'ROSSI MARIO'")).toInt(), 1);
  EXPECT_EQ(valore(QStringLiteral(
                       "SELECT fi_pub_edit_id FROM tb_bib_pub WHERE fs_pub_sc = '0005' AND fn_pub_id = 1"))
                .toInt(),
            7);
  EXPECT_EQ(
      valore(
          QStringLiteral(
              "SELECT fn_pubdt0_aut_id FROM tb_bib_pubdt0 WHERE fs_pubdt0_sc = '0005' AND fn_pubdt0_id = 1"))
          .toInt(),
      4);
}

TEST_F(ImportaAie, GliArchiviEsistentiSiTrovanoConLeRegoleDelDatabase) {
  // Rows that the database's own comparison finds equal to the file's texts (other case) are reused;
  // rows that it does not (trailing blanks, accents) are not, and new ones are made.
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn) VALUES ('0001', 4, 'Rossi Mario')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn) VALUES ('0001', 8, 'VERDI  ')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn) VALUES ('0001', 9, 'NERI ANNÀ')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_edit (fs_edit_sc, fi_edit_id, fs_edit_denom) VALUES ('0001', 7, 'Oxford')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_edit (fs_edit_sc, fi_edit_id, fs_edit_denom) VALUES ('0001', 8, 'MØNDADORI')"));
  esegui(QStringLiteral(
      "INSERT INTO tb_bib_pub (fs_pub_sc, fn_pub_id, fs_pub_cod) VALUES ('0005', 30, '9788800000066')"));
  // The class's adoption of that book, its id written in small letters: the line that adopts it again
  // is told, and the adoption stays as it was.
  esegui(
      QStringLiteral("INSERT INTO tb_lts_lts (fs_lts_sc, fs_lts_anno, fs_lts_classe_id, fn_lts_pub_id, "
                     "fs_lts_mat_id) VALUES ('0005', '2024', 'mm01a1', 30, 'MMALT')"));
  risposteClassi = {QStringLiteral("MM01A1"), QStringLiteral("MM01B2"), QStringLiteral("MM01A1")};
  risposteMaterie = {QStringLiteral("MMMAT"), QStringLiteral("MMING")};
  const Esito_Scrittura e = importa(QStringLiteral("adozioni_7.txt"));
  EXPECT_EQ(e.Adozioni, 6);
  EXPECT_EQ(e.Doppie, QStringList{QStringLiteral("MM01A1")});
  const auto autoreDelLibro = [this](const char* codice) {
    return valore(QStringLiteral("SELECT d.fn_pubdt0_aut_id FROM tb_bib_pubdt0 d JOIN tb_bib_pub p ON "
                                 "p.fs_pub_sc = d.fs_pubdt0_sc AND p.fn_pub_id = d.fn_pubdt0_id WHERE "
                                 "p.fs_pub_sc = '0005' AND p.fs_pub_cod = ?"),
                  {QString::fromLatin1(codice)})
        .toInt();
  };
  const auto editoreDelLibro = [this](const char* codice) {
    return valore(QStringLiteral("SELECT fi_pub_edit_id FROM tb_bib_pub WHERE fs_pub_sc = '0005' AND "
                                 "fs_pub_cod = ?"),
                  {QString::fromLatin1(codice)})
        .toInt();
  };
  EXPECT_EQ(autoreDelLibro("9788800000011"), 4);
  EXPECT_NE(autoreDelLibro("9788800000055"), 8);
  EXPECT_NE(autoreDelLibro("9788800000066"), 9);
  EXPECT_EQ(editoreDelLibro("9788800000055"), 7);
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_aut")).toInt(), 3 + 5 - 1);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_edit WHERE fs_edit_denom = 'MONDADORI'")).toInt(),
      1);
  // The school's book with the code is found, not made again.
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_pub WHERE fs_pub_cod = '9788800000066'")).toInt(),
      1);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT fs_lts_mat_id FROM tb_lts_lts WHERE fn_lts_pub_id = 30")).toString(),
      QStringLiteral("MMALT"));
}

TEST_F(ImportaAie, LibroGiaAdottatoNelFile) {
  const Esito_Scrittura e = importa(QStringLiteral("doppio.txt"));
  EXPECT_EQ(e.Adozioni, 1);
  EXPECT_EQ(e.Doppie, QStringList{QStringLiteral("MM01A1")});
}

TEST_F(ImportaAie, AbbandonoRifiutoEDomandeVuote) {
  const QList<QStringList> prima = archivio();
  risposteClassi = {QStringLiteral("MM01A1"), QStringLiteral("MM01B2"), Risposta_Abbandono};
  importa(QStringLiteral("adozioni_7.txt"), Esito_Mappatura::Abbandonata);
  EXPECT_EQ(archivio(), prima);

  prosegui = false;
  importa(QStringLiteral("altra_scuola.txt"), Esito_Mappatura::Scuola_Rifiutata);
  EXPECT_EQ(scuolaChiesta, 1);
  EXPECT_TRUE(classiChieste.size() == 3);

  // A class closed without a choice skips its line and is asked again at the next one.
  classiChieste.clear();
  risposteClassi = {QString()};
  Lettura_AIE l = Leggi_Righe_AIE(leggiDati(QStringLiteral("adozioni_7.txt")), QStringLiteral("x"));
  QStringList materie = materieMM();
  EXPECT_EQ(Mappa_Righe_AIE(l.Righe, QStringLiteral("PGMM812011"), materie, domande()),
            Esito_Mappatura::Pronta);
  EXPECT_EQ(l.Righe.size(), 6);
  EXPECT_EQ(l.Righe.first().Numero, 3);
  EXPECT_EQ(classiChieste.size(), 4);
  EXPECT_EQ(materie.mid(4),
            (QStringList{QStringLiteral("MMMAT - MATEMATICA"), QStringLiteral("MMMAT - INGLESE")}));
  // The school code matches either part of the mechanographic code.
  scuolaChiesta = 0;
  l = Leggi_Righe_AIE(leggiDati(QStringLiteral("adozioni_7.txt")), QStringLiteral("x"));
  materie = materieMM();
  Mappa_Righe_AIE(l.Righe, QStringLiteral("XXXXXXXXXXPGMM812011"), materie, domande());
  EXPECT_EQ(scuolaChiesta, 0);
}

TEST_F(ImportaAie, CercaMateria) {
  QStringList m = materieMM();
  m << QStringLiteral("MMREL - RELIGIONE CATTOLICA");
  EXPECT_EQ(Cerca_Materia_Nella_Lista(m, QStringLiteral("ITALIANO")), QStringLiteral("MMITA"));
  EXPECT_EQ(Cerca_Materia_Nella_Lista(m, QStringLiteral("RELIGIONE CATTOLICA")), QStringLiteral("MMREL"));
  EXPECT_EQ(Cerca_Materia_Nella_Lista(m, QStringLiteral("Italiano")), QString());
  EXPECT_EQ(Cerca_Materia_Nella_Lista(m, QStringLiteral("ITALIAN")), QString());
}

TEST_F(ImportaAie, UnaScritturaFallitaNonLasciaNulla) {
  esegui(QStringLiteral(
      "INSERT INTO tb_mag_seq (fs_seq_sc, fs_seq_id, fs_seq_next) VALUES ('0001', 'tb_bib_aut', 10)"));
  const QList<QStringList> prima = archivio();
  trigger(
      QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON tb_lts_lts WHEN NEW.fs_lts_classe_id = 'MM01B2' "
                     "BEGIN SELECT RAISE(ABORT, 'disco guasto'); END"));
  risposteClassi = {QStringLiteral("MM01A1"), QStringLiteral("MM01B2")};
  try {
    importa(QStringLiteral("adozioni_7.txt"));
    ADD_FAILURE() << "nessun errore";
  } catch (const Errore_Importazione& e) {
    EXPECT_EQ(e.riga(), 5);
    EXPECT_TRUE(e.descrizione().contains(QStringLiteral("disco guasto"))) << e.descrizione().toStdString();
    EXPECT_FALSE(e.concorrenza());
  }
  EXPECT_EQ(archivio(), prima);
}

TEST_F(ImportaAie, UnContatoreConteso) {
  // Another workstation moves the school's book counter every time this import is about to write it
  // back: the numbering gives up, and the import leaves nothing.
  esegui(QStringLiteral(
      "INSERT INTO tb_mag_seq (fs_seq_sc, fs_seq_id, fs_seq_next) VALUES ('0005', 'tb_bib_pub_l', 0)"));
  const QList<QStringList> prima = archivio();
  trigger(QStringLiteral(
      "CREATE TRIGGER altro AFTER INSERT ON tb_bib_pubdt0 BEGIN UPDATE tb_mag_seq SET fs_seq_next = "
      "fs_seq_next + 1 WHERE fs_seq_sc = '0005' AND fs_seq_id = 'tb_bib_pub_l'; END"));
  try {
    importa(QStringLiteral("doppio.txt"));
    ADD_FAILURE() << "nessun errore";
  } catch (const Errore_Importazione& e) {
    EXPECT_TRUE(e.concorrenza());
    EXPECT_EQ(e.riga(), 2);
  }
  EXPECT_EQ(archivio(), prima);
}

// The named damages of a sound file and a seeded set of random ones: each is refused with the file's
// native path and line, or read and written whole (every line an adoption or a double); a refusal,
// of the reading or of the writing, leaves the database as it was.
TEST_F(ImportaAie, FileDanneggiati) {
  const QByteArray sano = leggiDati(QStringLiteral("adozioni_7.txt"));
  const QList<QStringList> prima = archivio();
  const QString nome = QDir::toNativeSeparators(prova.cartella() + QStringLiteral("/adozioni.txt"));
  const QRegularExpression rifiuto(
      QStringLiteral("^Il file ") + QRegularExpression::escape(nome) +
      QStringLiteral(" alla riga [1-9][0-9]* .*Nessun libro è stato importato\\.$"));
  const auto adozioni = [this] {
    return valore(QStringLiteral("SELECT COUNT(*) FROM tb_lts_lts WHERE fs_lts_sc = ? AND fs_lts_anno = ?"),
                  {Sede, Anno})
        .toInt();
  };
  int rifiutati = 0;
  int accettati = 0;
  support::Per_Ogni_Danno(support::Mutatore(sano), 300, [&](const support::Mutazione& m) {
    Lettura_AIE l = Leggi_Righe_AIE(m.dati, nome);
    if (!l.Errore.isEmpty()) {
      ++rifiutati;
      EXPECT_TRUE(rifiuto.match(l.Errore).hasMatch()) << l.Errore.toStdString();
      EXPECT_TRUE(l.Righe.isEmpty());
      return;
    }
    for (const Riga_AIE& r : l.Righe) {
      EXPECT_FALSE(r.Slot[6].isEmpty()) << r.Numero;
      EXPECT_GE(r.Numero, 1);
    }
    QStringList materie = materieMM();
    prosegui = true;
    ASSERT_NE(Mappa_Righe_AIE(l.Righe, QStringLiteral("PGMM812011"), materie, domande()),
              Esito_Mappatura::Abbandonata);
    platform::db::TransactionScope prova(db());
    try {
      const Esito_Scrittura e = Scrive_Righe_AIE(db(), Sede, Anno, l.Righe);
      ++accettati;
      EXPECT_EQ(e.Adozioni + e.Doppie.size(), l.Righe.size());
      EXPECT_EQ(adozioni(), e.Adozioni);
    } catch (const Errore_Importazione& e) {
      prova.rollback();
      EXPECT_EQ(archivio(), prima);
      return;
    }
    prova.rollback();
    EXPECT_EQ(archivio(), prima);
  });
  // Both ways out were met.
  EXPECT_GT(rifiutati, 0);
  EXPECT_GT(accettati, 0);
}

// The person stops the writing of a long file: whatever was written is undone, in the run by blocks
// and in the one statement by statement (which an id column holding a text leads to).
TEST_F(ImportaAie, LaScritturaFermataNonLasciaNulla) {
  QByteArray file = "COD. MIN.LE\r\n";
  for (int i = 0; i < 250; ++i)
    file += "PGMM812011\t1\tA\tSECONDARIA I GRADO\tITALIANO\t97888" + QByteArray::number(100000 + i) +
            "\tAUTORE " + QByteArray::number(i % 30) + "\tTITOLO\t\t1\tEDITORE " + QByteArray::number(i % 7) +
            "\t12,50\tS\tN\tN\r\n";
  for (const bool perRiga : {false, true}) {
    SCOPED_TRACE(perRiga ? "statement by statement" : "by blocks");
    if (perRiga)
      esegui(QStringLiteral(
          "INSERT INTO tb_bib_aut (fs_aut_sc, fn_aut_id, fs_aut_cogn) VALUES ('0001', 'x', 'X')"));
    Lettura_AIE l = Leggi_Righe_AIE(file, QStringLiteral("lungo.txt"));
    ASSERT_EQ(l.Righe.size(), 250);
    QStringList materie = materieMM();
    ASSERT_EQ(Mappa_Righe_AIE(l.Righe, QStringLiteral("PGMM812011"), materie, domande()),
              Esito_Mappatura::Pronta);
    const QList<QStringList> prima = archivio();
    QList<qsizetype> sentite;
    const Esito_Scrittura e =
        Scrive_Righe_AIE(db(), Sede, Anno, l.Righe, [&](qsizetype fatte, qsizetype tutte) {
          EXPECT_EQ(tutte, 250);
          sentite << fatte;
          return fatte < 200;
        });
    EXPECT_TRUE(e.Interrotta);
    EXPECT_EQ(e.Adozioni, 0);
    EXPECT_EQ(sentite, (QList<qsizetype>{0, 100, 200}));
    EXPECT_EQ(archivio(), prima);
    // Not stopped, the same lines are all written.
    EXPECT_EQ(Scrive_Righe_AIE(db(), Sede, Anno, l.Righe, [](qsizetype, qsizetype) { return true; }).Adozioni,
              250);
    esegui(QStringLiteral("DELETE FROM tb_lts_lts"));
  }
}

TEST_F(ImportaAie, DueImportazioniInsiemeSullaStessaScuola) {
  // Another workstation imports into the same school while this import's transaction is still open:
  // it cannot write until this one ends, and leaves nothing; once this one is committed, it finds
  // this one's authors and publishers and numbers its own new books after this one's.
  const auto righeMappate = [this](const QString& suffisso) {
    Lettura_AIE l =
        Leggi_Righe_AIE(leggiDati(QStringLiteral("adozioni_7.txt")), QStringLiteral("adozioni_7.txt"));
    QStringList materie = materieMM();
    EXPECT_EQ(Mappa_Righe_AIE(l.Righe, QStringLiteral("PGMM812011"), materie, domande()),
              Esito_Mappatura::Pronta);
    for (Riga_AIE& r : l.Righe) r.Slot.Imposta(6, r.Slot[6] + suffisso);
    return l.Righe;
  };
  const QList<Riga_AIE> nostre = righeMappate(QString());
  const QList<Riga_AIE> loro = righeMappate(QStringLiteral("9"));
  platform::db::Connessione altra;
  altra.open({platform::db::Backend::Sqlite, prova.fileDatabase(), {}, {}, {}});
  {
    QSqlQuery attesa(altra.database());
    ASSERT_TRUE(attesa.exec(QStringLiteral("PRAGMA busy_timeout = 200")));
  }
  const auto libri = [this] {
    return valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_pub WHERE fs_pub_sc = ?"), {Sede}).toInt();
  };
  {
    platform::db::TransactionScope tenuta(db());
    EXPECT_EQ(Scrive_Righe_AIE(db(), Sede, Anno, nostre).Adozioni, 6);
    try {
      Scrive_Righe_AIE(altra, Sede, Anno, loro);
      ADD_FAILURE() << "nessun errore";
    } catch (const Errore_Importazione& e) {
      EXPECT_FALSE(e.concorrenza());
      EXPECT_FALSE(e.descrizione().isEmpty());
    }
    tenuta.commit();
  }
  EXPECT_EQ(libri(), 6);
  EXPECT_EQ(Scrive_Righe_AIE(altra, Sede, Anno, loro).Adozioni, 6);
  EXPECT_EQ(libri(), 12);
  EXPECT_EQ(valore(QStringLiteral(
                       "SELECT MIN(fn_pub_id) FROM tb_bib_pub WHERE fs_pub_sc = ? AND fs_pub_cod LIKE '%9'"),
                   {Sede})
                .toInt(),
            7);
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_aut")).toInt(), 5);
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM tb_bib_edit")).toInt(), 4);
  EXPECT_EQ(testo(righe(QStringLiteral("tb_mag_seq")).filter(QStringLiteral("tb_bib"))),
            testo(QStringList{QStringLiteral("0001|tb_bib_aut|5|Administrator|Da Cardolite"),
                              QStringLiteral("0001|tb_bib_edit|4|Administrator|Da Cardolite"),
                              QStringLiteral("0005|tb_bib_pub_l|12|Administrator|Da Cardolite")}));
}

}  // namespace prova_libri
