/*
 * Gives each test a filled database and a ready context for the readers. A test opens the rows it
 * needs with the apri methods, may then change the context's mode, year or separator, and calls a
 * reader with c. The recordsets are members shared through c, so a reader can also close them for
 * the test.
 */
#pragma once

// The field-value readers of the students on the demo database with a small set of students, family
// members, school situations, enrolments and code rows of their own (ids beginning with "T").

#include "platform/ambiente/ambiente.h"
#include "prints/students/campi_liberi.h"
#include "prints/students/codici_alunni.h"
#include "support/ambiente_prova.h"

#include <QString>
#include <QVariantList>

#include <gtest/gtest.h>

#include <array>

namespace prova_valori {

using prints::students::Contesto_Alunno;

class ProvaValori : public support::TestConAmbiente {
 protected:
  void SetUp() override { preparaDati(); }

  void esegui(const QString& sql, const QVariantList& valori = {}) {
    ambiente().connessione().execute(sql, valori);
  }
  // Writes one "?" for each column, so three columns give "(?, ?, ?)" and need three values. Table
  // and column names become part of the statement's text; the values are bound.
  void inserisci(const QString& tabella, const QStringList& colonne, const QVariantList& valori) {
    esegui(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") +
               colonne.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               QStringList(colonne.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
               QStringLiteral(")"),
           valori);
  }
  void codice(const char* tabella, const char* prefisso, const QString& id, const QString& descrizione) {
    const QString p = QString::fromLatin1(prefisso);
    inserisci(QString::fromLatin1(tabella),
              {QStringLiteral("fs_%1_id").arg(p), QStringLiteral("fs_%1_desc").arg(p)}, {id, descrizione});
  }

  // The current rows of the readers: the student, his school situation and his enrolment.
  void apriAlunno(const QString& id) {
    // Assigns to the existing member, so the reference held by c sees the new rows without being
    // rebuilt.
    Alu = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_alunni WHERE fs_alu_id = ?"),
                                         {id});
  }
  void apriCurricolo(const QString& id) {
    Sit = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ?"),
                                         {id});
  }
  void apriIscrizione(const QString& id) {
    Isc = ambiente().connessione().query(QStringLiteral("SELECT * FROM tb_alu_iscr WHERE fs_iscr_alu_id = ?"),
                                         {id});
  }

  void preparaDati();

  platform::db::Recordset Alu, Sit, Isc, Tut, Fam, Cag;
  std::array<QString, 11> familiari{};
  prints::students::Etichette_Campi_Liberi etichette;
  // Declared after the members it refers to, since members are initialized in order of
  // declaration. Mode "E" and year 2008 are the defaults that tests override.
  Contesto_Alunno c{.ambiente = ambiente(),
                    .Alu = Alu,
                    .Sit = Sit,
                    .Isc = Isc,
                    .Tut = Tut,
                    .Fam = Fam,
                    .Cag = Cag,
                    .Familiari_Alunno = familiari,
                    .Etichette = etichette,
                    .Modo_Esecuzione = QStringLiteral("E"),
                    .Br = QStringLiteral("|"),
                    .Anno_Scolastico = QStringLiteral("2008")};
};

}  // namespace prova_valori
